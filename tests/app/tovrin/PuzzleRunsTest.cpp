// The game program played end to end: a save made with the game's own holders puts a level in front of
// the player, an input script presses keys, and the save the program leaves behind tells what happened.

#include <gtest/gtest.h>

#include "framework/Runtime/Extensions/DirectionExtension.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "platform/data/Assets.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/HeadlessWorld.h"

namespace {

namespace fs = std::filesystem;
using Brasko::Data::Direction;
using Brasko::Module::SaveLoad::SaveLoadSingleton;
using Tovrin::Core::Puzzle::Data::SO_LevelData;
using Tovrin::Core::Puzzle::Data::SO_LevelTable;
using Tovrin::Core::Puzzle::Entity::Data::MapData;
using Tovrin::Core::Puzzle::Entity::Enum::ActionResultType;
using Tovrin::Core::Puzzle::Entity::Logic::SO_EntityLogicHandler;
using Tovrin::Module::SaveLoad::Architecture::LevelProgress;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;

const SO_EntityLogicHandler& Handler() {
    return *Engine::Assets::Load<SO_EntityLogicHandler>("Puzzle/EntityLogicHandler");
}

// When the first key may be pressed: start-up, the save read, the scene load and the level's start.
constexpr double FirstPress = 2.0;
// Added to every wait the controller asks for, so that a press never lands on the last frame of a delay.
constexpr double Margin = 0.1;

const char* KeyOf(Direction dir) {
    switch (dir) {
    case Direction::Left:
        return "leftArrow";
    case Direction::Right:
        return "rightArrow";
    case Direction::Up:
        return "upArrow";
    case Direction::Down:
        return "downArrow";
    default:
        return "";
    }
}

/// Writes timed key presses: each move waits for the input delay of the one before, as the controller
/// arms it (0.05 s for a step, longer for a slide).
class Script {
public:
    explicit Script(double start = FirstPress) : t_(start) {}

    void Press(const char* key, double wait) {
        text_ << t_ << " key down " << key << "\n" << t_ + 0.03 << " key up " << key << "\n";
        t_ += wait + Margin;
    }
    /// A pad's move: a flick of the left stick when `stick`, else a tap on the d-pad.
    void PadPress(Direction dir, bool stick, double wait) {
        if (stick) {
            const auto v = Brasko::Extensions::DirectionExtension::ToVector(dir);
            text_ << t_ << " gamepad stick left " << v.x << " " << v.y << "\n"
                  << t_ + 0.03 << " gamepad stick left 0 0\n";
        } else {
            const char* name = dir == Direction::Left    ? "left"
                               : dir == Direction::Right ? "right"
                               : dir == Direction::Up    ? "up"
                                                         : "down";
            text_ << t_ << " gamepad down dpad/" << name << "\n"
                  << t_ + 0.03 << " gamepad up dpad/" << name << "\n";
        }
        t_ += wait + Margin;
    }
    /// A swipe of 100 pixels across the middle of the screen.
    void Swipe(Direction dir, double wait) {
        const auto v = Brasko::Extensions::DirectionExtension::ToVector(dir);
        const int x = 640 + 100 * v.x, y = 360 + 100 * v.y;
        text_ << t_ << " touch down 640 360\n"
              << t_ + 0.02 << " touch move " << x << " " << y << "\n"
              << t_ + 0.04 << " touch up " << x << " " << y << "\n";
        t_ += wait + Margin;
    }
    bool gamepad = false;
    bool swipes = false;
    void Moves(const MapData& start, const std::vector<Direction>& moves) {
        int n = 0;
        MapData map(start);
        Handler().InitializeAction(map);
        for (Direction dir : moves) {
            const auto from = map.GetPlayer(Handler()).first->coord;
            Handler().StartAction(map, dir);
            const auto to = map.GetPlayer(Handler()).first->coord;
            const double d = std::hypot(to.x - from.x, to.y - from.y);
            const double wait = d >= 1.5 ? ((d - 1.0) * 0.5 + 1.0) * 0.33 : 0.05;
            if (swipes)
                Swipe(dir, wait);
            else if (gamepad)
                PadPress(dir, n++ % 2 == 0, wait);
            else
                Press(KeyOf(dir), wait);
        }
    }
    void Wait(double seconds) { t_ += seconds; }
    double End() const { return t_; }
    void Save(const fs::path& path) const { std::ofstream(path) << text_.str(); }

private:
    double t_;
    std::ostringstream text_;
};

std::vector<Direction> Solution(const SO_LevelData& level) {
    return {level.solutions.at(0).directions.begin(), level.solutions.at(0).directions.end()};
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// The first scene's holders in a world of their own, read from `data` (when given) and ready.
class Saves {
public:
    explicit Saves(const fs::path& data = {}) {
        if (!data.empty())
            CopyFolder(data, world.DataPath());
        if (!world.LoadSceneNow("Init", Engine::LoadSceneMode::Single))
            return;
        // The first scene hands over to the puzzle once every save has been read.
        world.StepUntil(
            [&] {
                auto* scene = Engine::SceneManager::ActiveScene();
                return scene && scene->Name() == "Puzzle";
            },
            300);
        level = SaveLoadSingleton::Get<SaveDataHolder_Level>();
    }
    void Flush() {
        world.StepUntil([&] { return !level->IsDirty() && !level->IsBlocked(); }, 200);
    }

    Engine::Testing::HeadlessWorld world;
    SaveDataHolder_Level* level = nullptr;
};

class PuzzleRuns : public ::testing::Test {
protected:
    void SetUp() override {
        program = fs::path(TOVRIN_BINARY_DIR) / "app" / "tovrin";
        if (!fs::exists(program))
            GTEST_SKIP() << "the game program is not built in this build folder";
        root = fs::temp_directory_path() / ("tovrin-puzzle-runs-" + std::to_string(::getpid()));
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    /// A data folder whose save makes `level` the current one.
    fs::path SaveWithCurrent(const SO_LevelData* level, const std::string& name) {
        fs::path data = root / name;
        Saves saves;
        EXPECT_NE(saves.level, nullptr);
        if (!saves.level)
            return data;
        saves.level->SetCurrLevel(level);
        saves.Flush();
        CopyFolder(saves.world.DataPath(), data);
        return data;
    }
    /// Runs the game headless over `script` into `data`; the errors it printed, empty for a clean run.
    std::string Run(const fs::path& data, const Script& script, const std::string& extra = "") {
        const fs::path path = data.string() + ".script";
        script.Save(path);
        const fs::path log = data.string() + ".log";
        std::ostringstream command;
        command << "timeout -k 5 120 '" << program.string() << "' --content '" TOVRIN_SOURCE_DIR "/content' "
                << "--data-dir '" << data.string() << "' --script '" << path.string() << "' " << extra
                << " 2>'" << log.string() << "' >/dev/null";
        const int status = std::system(command.str().c_str());
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        std::string errors;
        for (std::string line; std::getline(text, line);)
            if (line.rfind("[error]", 0) == 0)
                errors += line + "\n";
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            errors += "exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "\n";
        return errors;
    }
    // The last press is followed by time for the longest clear: the camera, the cat's pose and wave, and
    // the cover before the next scene.
    std::string RunHeadless(const fs::path& data, const Script& script) {
        return Run(data, script, "--headless --seconds " + std::to_string(script.End() + 4.0));
    }
    /// The level's record in the save the program left, or none.
    std::optional<LevelProgress> RecordAfter(const fs::path& data, const SO_LevelData* level) {
        Saves saves(data);
        if (!saves.level)
            return std::nullopt;
        const auto* record = saves.level->GetLevelProgress(level);
        return record ? std::optional(*record) : std::nullopt;
    }

    fs::path program, root;
};

TEST_F(PuzzleRuns, EveryShippedLevelIsClearedByPressingItsStoredSolution) {
    const auto* table = Engine::Assets::Load<SO_LevelTable>("Levels/LevelTable");
    std::vector<const SO_LevelData*> levels;
    for (auto list : {table->MainLevels(), table->BonusLevels()})
        levels.insert(levels.end(), list.begin(), list.end());
    for (const SO_LevelData* level : levels) {
        SCOPED_TRACE(level->Name());
        const fs::path data = SaveWithCurrent(level, level->Name());
        Script script;
        script.Moves(level->map, Solution(*level));
        // After the clear the program leaves for the next level or for the house; either loads cleanly.
        EXPECT_EQ(RunHeadless(data, script), "");
        const auto record = RecordAfter(data, level);
        ASSERT_TRUE(record.has_value()) << "no record: the level was not played";
        EXPECT_TRUE(record->isLevelCleared);
        EXPECT_EQ(record->minStep, level->solutionStepMin);
        EXPECT_EQ(record->playCount, 1);
    }
}

TEST_F(PuzzleRuns, TheFirstLevelIsClearedWithAGamepadByStickAndDPad) {
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_01");
    const fs::path data = SaveWithCurrent(level, "Gamepad");
    Script script;
    script.gamepad = true;
    script.Moves(level->map, Solution(*level));
    RunHeadless(data, script);
    const auto record = RecordAfter(data, level);
    ASSERT_TRUE(record.has_value()) << "no record: the level was not played";
    EXPECT_TRUE(record->isLevelCleared);
    EXPECT_EQ(record->minStep, level->solutionStepMin);
}

TEST_F(PuzzleRuns, TheFirstLevelIsClearedBySwipes) {
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_01");
    const fs::path data = SaveWithCurrent(level, "Swipes");
    Script script;
    script.swipes = true;
    script.Moves(level->map, Solution(*level));
    RunHeadless(data, script);
    const auto record = RecordAfter(data, level);
    ASSERT_TRUE(record.has_value()) << "no record: the level was not played";
    EXPECT_TRUE(record->isLevelCleared);
    EXPECT_EQ(record->minStep, level->solutionStepMin);
}

TEST_F(PuzzleRuns, RunningOutOfEnergyRestartsTheLevelWithFullEnergy) {
    // Back and forth until the energy is gone, then the whole solution: it only fits the step limit
    // because the restart gave every step back and put the board as it was.
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_02");
    const fs::path data = SaveWithCurrent(level, "energy");
    MapData map(level->map);
    Handler().InitializeAction(map);
    // Successful moves that never reach the goal, each one spending a step.
    std::vector<Direction> wiggle;
    const Direction all[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
    for (int i = 0; i < level->stepLimit; ++i) {
        for (Direction dir : all) {
            MapData probe(map);
            if (Handler().StartAction(probe, dir).type != ActionResultType::Failure &&
                !probe.IsGameClear(Handler())) {
                Handler().StartAction(map, dir);
                wiggle.push_back(dir);
                break;
            }
        }
    }
    ASSERT_EQ(static_cast<int>(wiggle.size()), level->stepLimit);
    Script script;
    script.Moves(level->map, wiggle);
    script.Wait(2.0); // the death, the return and the reappearance
    script.Moves(level->map, Solution(*level));
    EXPECT_EQ(RunHeadless(data, script), "");
    const auto record = RecordAfter(data, level);
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->isLevelCleared);
    EXPECT_EQ(record->minStep, level->solutionStepMin);
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(PuzzleRuns, UndoAndResetPutTheBoardBackAsItStarted) {
    // Three pictures at the same moment: untouched, after some moves, and after the same moves, an undo
    // and a reset. The last must be the first to the pixel, and the moves must have shown.
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_03");
    const auto moves = Solution(*level);
    const std::vector<Direction> some(moves.begin(), moves.begin() + 4);
    struct Shot {
        const char* name;
        bool move, undoAndReset;
    };
    std::string pictures[3];
    const Shot shots[] = {
        {"untouched", false, false}, {"moved", true, false}, {"moved then reset", true, true}};
    for (int i = 0; i < 3; ++i) {
        const Shot& shot = shots[i];
        SCOPED_TRACE(shot.name);
        const fs::path data = SaveWithCurrent(level, shot.name);
        Script script;
        if (shot.move)
            script.Moves(level->map, some);
        if (shot.undoAndReset) {
            script.Press("z", 0.05);
            script.Press("r", 0.05);
        }
        const fs::path png = root / (std::string(shot.name) + ".png");
        EXPECT_EQ(Run(data, script, "--screenshot '" + png.string() + "' --at 6"), "");
        pictures[i] = FileBytes(png);
        ASSERT_FALSE(pictures[i].empty());
    }
    EXPECT_NE(pictures[1], pictures[0]) << "the moves changed the board";
    EXPECT_EQ(pictures[2], pictures[0]) << "undo and reset brought it back";
}

} // namespace

namespace {

/// Every file of a data folder by its path inside the folder, with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = FileBytes(entry.path());
    return files;
}

} // namespace

TEST_F(PuzzleRuns, AClearThatLeadsHomeOpensTheHouseWhereThePointerMovesCatsAndTheWheelZooms) {
    using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
    using Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState;
    using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
    // A bonus level leads home on its clear; the save holds three cats and two placed pieces.
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Bonus_01");
    ASSERT_EQ(level->postClearAction, Tovrin::Core::Puzzle::Enum::PostPuzzleAction::ToLevelSelect);
    const fs::path data = root / "house";
    std::string levelFile;
    {
        Saves saves;
        ASSERT_NE(saves.level, nullptr);
        auto* house = SaveLoadSingleton::Get<SaveDataHolder_House>();
        ASSERT_NE(house, nullptr);
        saves.level->SetCurrLevel(level);
        house->EarnCat(CatFlag::Nabi | CatFlag::Sunny | CatFlag::Ember);
        for (const char* piece : {"Furniture.CatTower.Name", "Furniture.Cushion.Name"})
            house->ToggleFurnitureState(piece, FurnitureState::Placed);
        saves.Flush();
        saves.world.StepUntil([&] { return !house->IsDirty() && !house->IsBlocked(); }, 200);
        levelFile = fs::relative(saves.level->FilePath(), saves.world.DataPath()).string();
        CopyFolder(saves.world.DataPath(), data);
    }
    const auto before = FolderBytes(data);

    Script script;
    script.Moves(level->map, Solution(*level));
    script.Wait(5.0); // the clear, the cover, the house's entry and its uncovering
    // Sweeps of press, drag and release across the floor: wherever the cats stand, some of them are
    // picked up and put down elsewhere. The pointer moves first, so the cursor is there when it presses.
    std::ostringstream house;
    double t = script.End();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            const int x = 260 + col * 150, y = 180 + row * 110;
            house << t << " mouse move " << x << " " << y << "\n"
                  << t + 0.05 << " touch down " << x << " " << y << "\n"
                  << t + 0.2 << " mouse move " << x + 60 << " " << y + 40 << "\n"
                  << t + 0.25 << " touch move " << x + 60 << " " << y + 40 << "\n"
                  << t + 0.4 << " touch up " << x + 60 << " " << y + 40 << "\n";
            t += 0.5;
        }
    }
    house << t << " mouse scroll 0 1\n"
          << t + 0.6 << " mouse scroll 0 1\n"
          << t + 1.2 << " mouse scroll 0 -1\n"
          << t + 1.8 << " mouse scroll 0 -1\n";
    const fs::path path = data.string() + ".script";
    script.Save(path);
    std::ofstream(path, std::ios::app) << house.str();
    const std::string log = data.string() + ".log";
    std::ostringstream command;
    command << "timeout -k 5 180 '" << program.string() << "' --content '" TOVRIN_SOURCE_DIR "/content' "
            << "--data-dir '" << data.string() << "' --script '" << path.string() << "' --headless --seed 5 "
            << "--seconds " << t + 3.0 << " 2>'" << log << "' >/dev/null";
    const int status = std::system(command.str().c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << FileBytes(log);
    std::istringstream lines(FileBytes(log));
    std::string errors;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("[error]", 0) == 0)
            errors += line + "\n";
    EXPECT_EQ(errors, "");

    // The level's record took the clear and the house visit; nothing else in the save changed: moving
    // cats and the camera writes nothing.
    const auto after = FolderBytes(data);
    for (const auto& [file, bytes] : before) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(after.count(file));
        if (file == levelFile)
            EXPECT_NE(after.at(file), bytes);
        else
            EXPECT_EQ(after.at(file), bytes);
    }
    Saves saves(data);
    auto* houseAfter = SaveLoadSingleton::Get<SaveDataHolder_House>();
    ASSERT_NE(houseAfter, nullptr);
    EXPECT_TRUE(houseAfter->IsCatEarned(CatFlag::Nabi | CatFlag::Sunny | CatFlag::Ember));
    EXPECT_FALSE(houseAfter->IsCatEarned(CatFlag::Daisy));
    const auto* record = saves.level->GetLevelProgress(level);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isLevelCleared);
    // The house opened: its entry recorded the visit of the furthest main level (the first, before any).
    const auto* first = saves.level->GetLevelProgress(Engine::Assets::Load<SO_LevelData>("Levels/Level_01"));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isDuredeHouseVisited);
}
