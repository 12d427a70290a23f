// The game program played end to end: a save made with the game's own holders puts a level in front of
// the player, an input script presses keys, and the save the program leaves behind tells what happened.

#include <gtest/gtest.h>

#include "framework/Runtime/Extensions/DirectionExtension.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Hint.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Label.h"
#include "support/HeadlessWorld.h"
#include <nlohmann/json.hpp>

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
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Hint;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial;

const SO_EntityLogicHandler& Handler() {
    return *Engine::Assets::Load<SO_EntityLogicHandler>("Puzzle/EntityLogicHandler");
}

// The way in: the logo (no earlier than 3 s, then its fade and the cover), the title's uncover, after which
// its start button takes a press; then the cover, the puzzle's load and the level's start.
constexpr double TitleStart = 5.0;
constexpr double FirstPress = TitleStart + 2.5;
// Added to every wait the controller asks for, so that a press never lands on the last frame of a delay.
constexpr double Margin = 0.1;
// A level the title sends home is started from the house: its buttons stacked at the bottom right (screen
// pixels from the bottom left of the 1280 x 720 window), pressed once the house has been uncovered.
constexpr double HouseReady = TitleStart + 2.5;
constexpr int HouseButtonsX = 1146, HouseStartY = 60, HouseMissionsY = 140, HouseCraftY = 216;

bool StartsAtHome(const SO_LevelData& level) {
    return level.replayOption == Tovrin::Core::Puzzle::Enum::ReplayOption::StartFromDuredeHouse;
}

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
    enum class Start { Key, Pad, Tap, None };
    /// Starts the game from the title the way the player holds it: Enter, the pad's south button, or a tap.
    /// `from`: when the presses after the start begin; with Start::None nothing is pressed on the title.
    explicit Script(Start start = Start::Key, double from = FirstPress) : t_(from) {
        const double at = TitleStart, up = TitleStart + 0.05;
        switch (start) {
        case Start::Key:
            text_ << at << " key down enter\n" << up << " key up enter\n";
            break;
        case Start::Pad:
            text_ << at << " gamepad down buttonSouth\n" << up << " gamepad up buttonSouth\n";
            break;
        case Start::Tap:
            text_ << at << " touch down 640 360\n" << up << " touch up 640 360\n";
            break;
        case Start::None:
            break;
        }
    }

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
    /// A click of the mouse at a screen point (pixels from the bottom left).
    void Click(int x, int y, double wait) {
        text_ << t_ << " mouse move " << x << " " << y << "\n"
              << t_ << " mouse down left " << x << " " << y << "\n"
              << t_ + 0.05 << " mouse up left " << x << " " << y << "\n";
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
    /// A tap on the on-screen pad's key for `dir` (the pad sits at the bottom left of the level).
    void PadKey(Direction dir, double wait) {
        const auto v = Brasko::Extensions::DirectionExtension::ToVector(dir);
        const int x = 144 + 76 * v.x, y = 224 + 76 * v.y;
        text_ << t_ << " touch down " << x << " " << y << "\n"
              << t_ + 0.03 << " touch up " << x << " " << y << "\n";
        t_ += wait + Margin;
    }
    /// Presses of named keys a set time apart.
    void Keys(const std::vector<std::string>& keys, double gap) {
        for (const auto& key : keys) {
            text_ << t_ << " key down " << key << "\n" << t_ + 0.05 << " key up " << key << "\n";
            t_ += gap;
        }
    }
    bool gamepad = false;
    bool swipes = false;
    bool onScreenPad = false;
    /// `storyAfter`: the number of moves after which the story opens (a dialogue), taken on with Space.
    void Moves(const MapData& start, const std::vector<Direction>& moves, int storyAfter = -1) {
        int n = 0, done = 0;
        MapData map(start);
        Handler().InitializeAction(map);
        for (Direction dir : moves) {
            if (done++ == storyAfter) {
                Wait(1.0);
                StoryKeys(3.0, 0.4);
                Wait(0.5);
            }
            const auto from = map.GetPlayer(Handler()).first->coord;
            Handler().StartAction(map, dir);
            const auto to = map.GetPlayer(Handler()).first->coord;
            const double d = std::hypot(to.x - from.x, to.y - from.y);
            const double wait = d >= 1.5 ? ((d - 1.0) * 0.5 + 1.0) * 0.33 : 0.05;
            if (swipes)
                Swipe(dir, wait);
            else if (onScreenPad)
                PadKey(dir, wait);
            else if (gamepad)
                PadPress(dir, n++ % 2 == 0, wait);
            else
                Press(KeyOf(dir), wait);
        }
    }
    /// Presses Space (the pad's south button in a pad's run) every `every` seconds for `seconds`: what
    /// takes the story on (a line, a cut), as a click on its click area does.
    void StoryKeys(double seconds, double every) {
        for (double end = t_ + seconds; t_ < end; t_ += every) {
            if (gamepad)
                text_ << t_ << " gamepad down buttonSouth\n" << t_ + 0.03 << " gamepad up buttonSouth\n";
            else
                text_ << t_ << " key down space\n" << t_ + 0.03 << " key up space\n";
        }
    }
    /// The house's part of the way to `level` when the title sends it home: its start button plays the
    /// next main level; a bonus level is the current bubble of the mission map, which Enter opens.
    void Route(const SO_LevelData& level) {
        if (!StartsAtHome(level))
            return;
        t_ = HouseReady;
        if (level.dependentLevel) {
            Click(HouseButtonsX, HouseMissionsY, 0.8);
            Keys({"enter"}, 0.0);
        } else {
            Click(HouseButtonsX, HouseStartY, 0.0);
        }
        // The pointer leaves the button's place, where the level has a button of its own.
        text_ << t_ + 0.1 << " mouse move 640 700\n";
        t_ += FirstPress - TitleStart;
    }
    /// The right stick held at (x, y) for `seconds`, then let go: a pad moves the house's cursor.
    void HoldStick(double x, double y, double seconds) {
        text_ << t_ << " gamepad stick right " << x << " " << y << "\n"
              << t_ + seconds << " gamepad stick right 0 0\n";
        t_ += seconds;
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
        if (!world.LoadSceneNow("Logo", Engine::LoadSceneMode::Single))
            return;
        // The logo hands over to the title once every save has been read.
        world.StepUntil(
            [&] {
                auto* scene = Engine::SceneManager::ActiveScene();
                return scene && scene->Name() == "Title";
            },
            1000);
        level = SaveLoadSingleton::Get<SaveDataHolder_Level>();
    }
    void Flush() {
        auto* tutorial = SaveLoadSingleton::Get<SaveDataHolder_Tutorial>();
        auto* house = SaveLoadSingleton::Get<SaveDataHolder_House>();
        world.StepUntil(
            [&] {
                return !level->IsDirty() && !level->IsBlocked() && (!tutorial || !tutorial->IsDirty()) &&
                       (!house || !house->IsDirty());
            },
            200);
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
    // KEEP_RUNS in the environment keeps the runs' data folders, scripts, logs and pictures for a look.
    void TearDown() override {
        if (!std::getenv("KEEP_RUNS"))
            fs::remove_all(root);
    }

    /// A data folder whose save makes `level` the current one. A visited level starts without its story
    /// (its start cut-scene and dialogue), so that the first press moves the cat.
    /// A level the title sends home is reached from there: the save has cleared the main level before it
    /// (the house's start button plays the next one) or, for a bonus level, the level it depends on, and
    /// the house's return tips are read.
    /// The first crystal's dialogue is read unless `crystalTipRead` is false.
    fs::path SaveWithCurrent(const SO_LevelData* level, const std::string& name, bool visited = true,
                             bool crystalTipRead = true) {
        fs::path data = root / name;
        Saves saves;
        EXPECT_NE(saves.level, nullptr);
        if (!saves.level)
            return data;
        if (StartsAtHome(*level)) {
            const auto main = Engine::Assets::Load<SO_LevelTable>("Levels/LevelTable")->MainLevels();
            const int i = saves.level->GetLevelIndex(level);
            const SO_LevelData* before = i > 0 ? main[i - 1] : level->dependentLevel;
            if (before)
                saves.level->OnClearLevel(before, {});
            saves.level->OnVisitDuredeHouse(saves.level->GetMaxLevel());
            if (auto* tutorial = SaveLoadSingleton::Get<SaveDataHolder_Tutorial>())
                for (const char* tip : {"House_FirstReturn", "House_ReturnAgain"})
                    tutorial->CheckTutorialDisabledAndSet(tip);
        }
        if (auto* tutorial = SaveLoadSingleton::Get<SaveDataHolder_Tutorial>(); tutorial && crystalTipRead)
            tutorial->CheckTutorialDisabledAndSet("Zeolite_FirstEarned");
        saves.level->SetCurrLevel(level);
        if (visited)
            saves.level->OnVisitLevel(level);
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
        script.Route(*level);
        script.Moves(level->map, Solution(*level));
        // After the clear the program leaves for the next level or for the house; either loads cleanly. A
        // level whose first clear tells a story waits there for the player's clicks.
        EXPECT_EQ(RunHeadless(data, script), "");
        const auto record = RecordAfter(data, level);
        ASSERT_TRUE(record.has_value()) << "no record: the level was not played";
        EXPECT_TRUE(record->isLevelCleared);
        EXPECT_EQ(record->minStep, level->solutionStepMin);
        EXPECT_EQ(record->playCount, 1);
    }
}

TEST_F(PuzzleRuns, TheFirstLevelIsClearedWithAGamepadByStickAndDPadAndBySwipes) {
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_01");
    struct Case {
        const char* name;
        Script::Start start;
        bool gamepad, swipes;
    };
    for (Case c : {Case{"Gamepad", Script::Start::Pad, true, false},
                   Case{"Swipes", Script::Start::Tap, false, true}}) {
        SCOPED_TRACE(c.name);
        const fs::path data = SaveWithCurrent(level, c.name);
        Script script(c.start);
        script.gamepad = c.gamepad;
        script.swipes = c.swipes;
        script.Moves(level->map, Solution(*level));
        RunHeadless(data, script);
        const auto record = RecordAfter(data, level);
        ASSERT_TRUE(record.has_value()) << "no record: the level was not played";
        EXPECT_TRUE(record->isLevelCleared);
        EXPECT_EQ(record->minStep, level->solutionStepMin);
    }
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
    script.Route(*level);
    script.Moves(level->map, wiggle);
    script.Wait(2.0);           // the death, the return and the reappearance
    script.StoryKeys(3.0, 0.4); // the first death's tip, read with Space
    script.Wait(1.0);
    script.Moves(level->map, Solution(*level));
    EXPECT_EQ(RunHeadless(data, script), "");
    const auto record = RecordAfter(data, level);
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->isLevelCleared);
    EXPECT_EQ(record->minStep, level->solutionStepMin);
}

// The way in from nothing: no save and no settings, the logo, the title and its start, then the first level
// played to its clear with what the player holds.
TEST_F(PuzzleRuns, FromAnEmptyDataFolderTheTitleLeadsIntoTheFirstLevelAndItIsCleared) {
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_01");
    struct Case {
        const char* name;
        Script::Start start;
        bool gamepad, onScreenPad, swipes;
    };
    for (Case c : {Case{"keyboard", Script::Start::Key, false, false, false},
                   Case{"gamepad", Script::Start::Pad, true, false, false},
                   Case{"swipes", Script::Start::Tap, false, false, true},
                   Case{"on-screen pad", Script::Start::Tap, false, true, false}}) {
        SCOPED_TRACE(c.name);
        const fs::path data = root / (std::string("empty ") + c.name);
        fs::create_directories(data);
        // The pad shows in its own control method; a new player swipes.
        if (c.onScreenPad)
            std::ofstream(data / "settings.json") << R"({"MobileControlMethod": 0})";
        Script script(c.start);
        script.gamepad = c.gamepad;
        script.onScreenPad = c.onScreenPad;
        script.swipes = c.swipes;
        // A new game opens with the first level's narration and dialogue: Space takes them on.
        script.StoryKeys(16.0, 0.4);
        script.Wait(1.0);
        script.Moves(level->map, Solution(*level));
        EXPECT_EQ(RunHeadless(data, script), "");
        const auto record = RecordAfter(data, level);
        ASSERT_TRUE(record.has_value()) << "no record: the level was not played";
        EXPECT_TRUE(record->isLevelCleared);
        EXPECT_EQ(record->minStep, level->solutionStepMin);
    }
}

// The settings popup by its shortcut on the title, driven by keys: the music a little lower, Korean, the
// on-screen pad. The next start keeps all three, and the title greets in Korean.
TEST_F(PuzzleRuns, SettingsChangedOnTheTitleHoldAfterARestart) {
    const fs::path data = root / "settings";
    fs::create_directories(data);
    Script popup(Script::Start::None, TitleStart);
    // Tab opens the popup on its first row, the music; three steps left, down twice to the language, right
    // to Korean and choose it; down to the control method, left to the pad and choose it; Escape closes.
    popup.Keys({"tab"}, 0.8);
    popup.Keys({"leftArrow", "leftArrow", "leftArrow", "downArrow", "downArrow", "rightArrow", "enter",
                "downArrow", "leftArrow", "enter", "escape"},
               0.3);
    EXPECT_EQ(Run(data, popup, "--headless --seconds " + std::to_string(popup.End() + 1.0)), "");

    std::ifstream in(data / "settings.json");
    ASSERT_TRUE(in.good()) << "no settings.json";
    const auto stored = nlohmann::json::parse(in);
    EXPECT_EQ(stored.value("Language", 0), 23);
    EXPECT_NEAR(stored.value("BgmVolume", 1.0), 0.7, 1e-4);
    EXPECT_EQ(stored.value("MobileControlMethod", 1), 0);

    // Started again over the same folder: the title's start label is in Korean.
    Storage::StoredSettings::ResetShared();
    {
        Engine::Testing::HeadlessWorld world;
        CopyFolder(data, world.DataPath());
        Storage::StoredSettings::ResetShared();
        ASSERT_NE(world.LoadSceneNow("Logo", Engine::LoadSceneMode::Single), nullptr);
        ASSERT_TRUE(world.StepUntil(
            [] {
                auto* scene = Engine::SceneManager::ActiveScene();
                return scene && scene->Name() == "Title";
            },
            1000));
        world.StepFrames(2);
        Engine::UI::Label* label = nullptr;
        for (auto* l : Engine::FindObjectsOfType<Brasko::Module::Localization::Helper::LocalizedLabel>(false))
            if (l->GetGameObject()->Name() == "StartLabel")
                label = l->GetComponent<Engine::UI::Label>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), "화면을 눌러 시작");
    }
    Storage::StoredSettings::ResetShared();
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(PuzzleRuns, UndoAndResetPutTheBoardBackAsItStarted) {
    // Three pictures at the same moment: untouched, after some moves, and after the same moves, an undo
    // and a reset. The last must be the first to the pixel, and the moves must have shown. The first
    // level, which starts straight from the title: the cat's idle loop is in step with its start there; on
    // a level entered from the house the reset leaves the loop at another phase, and the cat's pose alone
    // differs.
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_01");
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
        script.Route(*level);
        const double movesFrom = script.End();
        // A key the level does not use, so that every picture is taken under the keyboard's hint bar.
        script.Press("q", 0.05);
        if (shot.move)
            script.Moves(level->map, some);
        if (shot.undoAndReset) {
            script.Press("z", 0.05);
            script.Press("r", 0.05);
        }
        const fs::path png = root / (std::string(shot.name) + ".png");
        EXPECT_EQ(
            Run(data, script, "--screenshot '" + png.string() + "' --at " + std::to_string(movesFrom + 4.0)),
            "");
        pictures[i] = FileBytes(png);
        ASSERT_FALSE(pictures[i].empty());
    }
    EXPECT_NE(pictures[1], pictures[0]) << "the moves changed the board";
    EXPECT_EQ(pictures[2], pictures[0]) << "undo and reset brought it back";
}

TEST_F(PuzzleRuns, AFirstVisitPlaysTheLevelsStoryAndGuideBubblesThenTheLevelIsCleared) {
    // The start cut-scene (a narration, a comic) and the start dialogue hold the moves back until they
    // are played through; the guide bubbles of the level's triggers are remembered by the clear.
    struct Case {
        const char* level;
        std::vector<const char*> bubbles;
    };
    const Case cases[] = {{"Levels/Level_01", {"Tip_Move", "Tip_UndoReset"}},
                          {"Levels/Level_05", {"Tip_Explosive"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto* level = Engine::Assets::Load<SO_LevelData>(c.level);
        ASSERT_NE(level->startCartoon, nullptr);
        ASSERT_NE(level->startDialogue, nullptr);
        const fs::path data = SaveWithCurrent(level, level->Name() + "-first-visit", false);
        Script script;
        script.Route(*level);
        script.StoryKeys(16.0, 0.4);
        script.Wait(1.0);
        script.Moves(level->map, Solution(*level));
        EXPECT_EQ(RunHeadless(data, script), "");
        const auto record = RecordAfter(data, level);
        ASSERT_TRUE(record.has_value()) << "no record: the level was not played";
        EXPECT_TRUE(record->isLevelVisited);
        EXPECT_TRUE(record->isLevelCleared);
        EXPECT_EQ(record->minStep, level->solutionStepMin);
        Saves saves(data);
        auto* tutorial = SaveLoadSingleton::Get<SaveDataHolder_Tutorial>();
        ASSERT_NE(tutorial, nullptr);
        for (const char* bubble : c.bubbles)
            EXPECT_TRUE(tutorial->IsDisabled(bubble)) << bubble;
    }
}

TEST_F(PuzzleRuns, TheEndingLevelsFirstClearPlaysTheEpilogueAndTheCreditsThenGoesHome) {
    // Without the clicks through the epilogue's dialogue and the whole credits roll the game would
    // never ask for the house.
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_Ending");
    ASSERT_NE(level->endCartoon, nullptr);
    const fs::path data = SaveWithCurrent(level, "ending");
    Script script;
    script.Route(*level);
    script.Moves(level->map, Solution(*level));
    script.Wait(3.0); // the clear's camera and pose before the epilogue opens
    script.StoryKeys(24.0, 0.5);
    script.Wait(30.0); // the credits roll with its music
    EXPECT_EQ(RunHeadless(data, script), "") << "the house loads after the credits";
    const auto record = RecordAfter(data, level);
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->isLevelCleared);
}

// The hint button sits at the bottom left; the popup's Full button right of the popup's centre.
constexpr int HintButtonX = 99, HintButtonY = 56;
constexpr int FullHintX = 770, FullHintY = 330;

TEST_F(PuzzleRuns, AFullHintBoughtAtTheStartIsFollowedToTheClearAndSpendsItsPrice) {
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_03");
    // The hint popup opens by its button or by its shortcut.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "H" : "the hint button");
        const fs::path data = SaveWithCurrent(level, byKey ? "hint-key" : "hint");
        int before = 0, price = 0;
        {
            Saves saves(data);
            auto* hint = SaveLoadSingleton::Get<SaveDataHolder_Hint>();
            ASSERT_NE(hint, nullptr);
            before = hint->HintEnergy();
            price = hint->GetHintPrice(level, SaveDataHolder_Hint::HintType::Full);
            ASSERT_GT(price, 0);
            ASSERT_GE(before, price) << "a new game's energy buys a full hint";
        }
        Script script;
        script.Route(*level);
        if (byKey)
            script.Press("h", 0.6);
        else
            script.Click(HintButtonX, HintButtonY, 0.6); // the popup pops in
        script.Click(FullHintX, FullHintY, 1.5);         // the figure appears and shows the first direction
        // The directions the figure shows are the stored solution's, one per move (the scene tests check the
        // sign against each move).
        script.Moves(level->map, Solution(*level));
        EXPECT_EQ(RunHeadless(data, script), "");
        const auto record = RecordAfter(data, level);
        ASSERT_TRUE(record.has_value()) << "no record: the level was not played";
        EXPECT_TRUE(record->isLevelCleared);
        Saves after(data);
        auto* hint = SaveLoadSingleton::Get<SaveDataHolder_Hint>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->HintEnergy(), before - price);
        EXPECT_EQ(hint->GetHintPrice(level, SaveDataHolder_Hint::HintType::Full), 0)
            << "the level keeps its hint";
    }
}

/// The value of a "# <name>: <value>" line of a script, empty when it has none.
std::string ScriptNote(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("# " + name + ": ", 0) == 0)
            return line.substr(name.size() + 4);
    return {};
}

// The committed script that plays the whole game, written by scripts/make-whole-game-run.
const char* const WholeGameScript = TOVRIN_SOURCE_DIR "/tests/app/tovrin/WholeGame.script";

TEST_F(PuzzleRuns, TheWholeGameIsPlayedFromAnEmptyDataFolderByOneScriptOfKeysAndClicks) {
    using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
    using Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState;
    const std::string text = FileBytes(WholeGameScript);
    ASSERT_FALSE(text.empty()) << WholeGameScript;
    // The script names the level where it buys a full hint and the piece it crafts and places.
    const auto* hintLevel = Engine::Assets::Load<SO_LevelData>(ScriptNote(text, "hint"));
    const std::string pieceKey =
        nlohmann::json::parse(FileBytes(TOVRIN_SOURCE_DIR "/content/" + ScriptNote(text, "crafts") + ".json"))
            .at("NameKey");
    // A craft sends its hearts to the hint-energy bar, one energy each.
    int hearts = 0;
    const auto craftMenu =
        nlohmann::json::parse(FileBytes(TOVRIN_SOURCE_DIR "/content/Prefabs/House/CraftMenu.json"));
    for (const auto& c : craftMenu["components"])
        if (c.value("$type", "") == "CraftSystem")
            hearts = c.at("energyCount");
    ASSERT_GT(hearts, 0);
    int energy = 0, price = 0;
    {
        Saves fresh;
        auto* hint = SaveLoadSingleton::Get<SaveDataHolder_Hint>();
        ASSERT_NE(hint, nullptr);
        energy = hint->HintEnergy();
        price = hint->GetHintPrice(hintLevel, SaveDataHolder_Hint::HintType::Full);
    }

    const fs::path data = root / "whole game";
    fs::create_directories(data);
    const fs::path log = root / "whole game.log";
    std::ostringstream command;
    // The script ends the run itself; the limit only stops a run that stalls.
    command << "timeout -k 5 500 '" << program.string() << "' --content '" TOVRIN_SOURCE_DIR "/content' "
            << "--data-dir '" << data.string() << "' --script '" << WholeGameScript
            << "' --headless --seed 5 --seconds 5000 2>'" << log.string() << "' >/dev/null";
    const auto wallStart = std::chrono::steady_clock::now();
    const int status = std::system(command.str().c_str());
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << FileBytes(log);
    std::istringstream lines(FileBytes(log));
    std::string errors, end;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("[error]", 0) == 0)
            errors += line + "\n";
        if (line.find("the input script ends the run at") != std::string::npos)
            end = line;
    }
    EXPECT_EQ(errors, "");
    ASSERT_NE(end, "") << "the script never reached its end: a wait for a scene that never loaded";
    std::cout << "[ whole game ] " << end.substr(end.find("at ") + 3) << " of game time, " << wall.count()
              << " s of wall time\n";

    Saves after(data);
    ASSERT_NE(after.level, nullptr);
    auto* house = SaveLoadSingleton::Get<SaveDataHolder_House>();
    auto* hint = SaveLoadSingleton::Get<SaveDataHolder_Hint>();
    ASSERT_NE(house, nullptr);
    ASSERT_NE(hint, nullptr);
    for (const SO_LevelData* level : Engine::Assets::Load<SO_LevelTable>("Levels/LevelTable")->MainLevels()) {
        SCOPED_TRACE(level->Name());
        const auto* record = after.level->GetLevelProgress(level);
        ASSERT_NE(record, nullptr) << "never played";
        EXPECT_TRUE(record->isLevelCleared);
        if (level->rewardCatType != CatFlag::None) {
            EXPECT_TRUE(house->IsCatEarned(level->rewardCatType));
        }
    }
    EXPECT_EQ(house->GetFurnitureState(pieceKey), FurnitureState::Placed) << pieceKey;
    EXPECT_EQ(hint->HintEnergy(), energy + hearts - price) << "every heart arrived and the hint was paid";
    EXPECT_EQ(hint->GetHintPrice(hintLevel, SaveDataHolder_Hint::HintType::Full), 0) << "the hint was bought";
    // The epilogue was shown, and then the title's ending popup: neither shows again.
    EXPECT_FALSE(after.level->ShowEpilogue());
    EXPECT_FALSE(after.level->ShowEndingPopup());
}

TEST_F(PuzzleRuns, TheCommittedWholeGameScriptIsWhatItsGeneratorWrites) {
    const fs::path tool = fs::path(TOVRIN_BINARY_DIR) / "app" / "tovrin-level";
    if (!fs::exists(tool))
        GTEST_SKIP() << "the level tool is not built in this build folder";
    const std::string command = "python3 '" TOVRIN_SOURCE_DIR
                                "/scripts/make-whole-game-run' --check --level-tool '" +
                                tool.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run scripts/make-whole-game-run";
}

TEST_F(PuzzleRuns, TheCollectibleOnTheWayToTheGoalPutsItsFurnitureInTheHouseSave) {
    const auto* level = Engine::Assets::Load<SO_LevelData>("Levels/Level_02");
    ASSERT_NE(level->collectibleFurniture, nullptr);
    const std::string key = level->collectibleFurniture->NameKey();
    const fs::path data = SaveWithCurrent(level, "collectible", true, false);
    // The crystal stands on a cell of the walk (its level's extra scene places it): the first crystal's
    // dialogue opens when the cat reaches it and holds the rest of the walk back until it is read.
    const auto extras =
        nlohmann::json::parse(FileBytes(TOVRIN_SOURCE_DIR "/content/Scenes/Extras_Level_02.json"));
    int crystalX = -1, crystalY = -1;
    for (const auto& object : extras["objects"])
        if (object.value("name", "") == "Zeolite") {
            crystalX = object["transform"]["position"][0].get<int>();
            crystalY = object["transform"]["position"][1].get<int>();
        }
    const auto moves = Solution(*level);
    int reached = -1;
    MapData map(level->map);
    Handler().InitializeAction(map);
    for (int i = 0; i < static_cast<int>(moves.size()) && reached < 0; ++i) {
        Handler().StartAction(map, moves[i]);
        const auto at = map.GetPlayer(Handler()).first->coord;
        if (at.x == crystalX && at.y == crystalY)
            reached = i + 1;
    }
    ASSERT_GT(reached, 0) << "the crystal is on the walk";
    Script script;
    script.Route(*level);
    script.Moves(level->map, moves, reached);
    EXPECT_EQ(RunHeadless(data, script), "");
    Saves after(data);
    auto* house = SaveLoadSingleton::Get<SaveDataHolder_House>();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->GetFurnitureState(key), SaveDataHolder_House::FurnitureState::NotCrafted);
    const auto record = after.level->GetLevelProgress(level);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isLevelCleared) << "picking it up never stood in the way";
    auto* tutorial = SaveLoadSingleton::Get<SaveDataHolder_Tutorial>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsDisabled("Zeolite_FirstEarned")) << "the first crystal's dialogue was read";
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

TEST_F(PuzzleRuns, TheTitleOpensTheHouseWhereThePointerMovesCatsAndTheWheelZooms) {
    using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
    using Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState;
    using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
    // The first level cleared, the title sends the second one home; the save holds three cats and two
    // placed pieces.
    const auto* first = Engine::Assets::Load<SO_LevelData>("Levels/Level_01");
    const fs::path data = root / "house";
    std::string levelFile;
    {
        Saves saves;
        ASSERT_NE(saves.level, nullptr);
        auto* house = SaveLoadSingleton::Get<SaveDataHolder_House>();
        ASSERT_NE(house, nullptr);
        saves.level->OnClearLevel(first, {});
        ASSERT_TRUE(StartsAtHome(*saves.level->GetCurrLevel()));
        house->EarnCat(CatFlag::Nabi | CatFlag::Sunny | CatFlag::Ember);
        for (const char* piece : {"Furniture.CatTower.Name", "Furniture.Cushion.Name"})
            house->ToggleFurnitureState(piece, FurnitureState::Placed);
        saves.Flush();
        levelFile = fs::relative(saves.level->FilePath(), saves.world.DataPath()).string();
        CopyFolder(saves.world.DataPath(), data);
    }
    const auto before = FolderBytes(data);

    Script script;
    script.Wait(HouseReady + 0.5 - FirstPress); // the title's start, the cover, the house's entry and uncover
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

    // The level save took the house visit; nothing else in the save changed: moving cats and the camera
    // writes nothing.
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
    // The house opened: its entry recorded the visit of the furthest main level.
    const auto* record = saves.level->GetLevelProgress(first);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isDuredeHouseVisited);
}

// Not a check: pictures of the house in the running game for docs/ (scripts/make-house-pictures runs it
// with TOVRIN_PICTURES set to the folder to write them to). The save has cleared the first three levels,
// earned every cat and found the crystals of the two with one: the cushion is placed, the scratcher waits
// to be crafted.
TEST_F(PuzzleRuns, DISABLED_PicturesOfTheHouseInTheGame) {
    using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
    const char* folder = std::getenv("TOVRIN_PICTURES");
    if (!folder)
        GTEST_SKIP() << "TOVRIN_PICTURES names no folder";
    const fs::path data = root / "pictures";
    {
        Saves saves;
        ASSERT_NE(saves.level, nullptr);
        auto* house = SaveLoadSingleton::Get<SaveDataHolder_House>();
        auto* tutorial = SaveLoadSingleton::Get<SaveDataHolder_Tutorial>();
        ASSERT_TRUE(house && tutorial);
        for (const char* name : {"Levels/Level_01", "Levels/Level_02", "Levels/Level_03"})
            saves.level->OnClearLevel(Engine::Assets::Load<SO_LevelData>(name), {});
        saves.level->OnVisitDuredeHouse(saves.level->GetMaxLevel());
        house->EarnCat(CatFlag::All);
        house->EarnFurniture("Furniture.Cushion.Name");
        house->CraftFurniture("Furniture.Cushion.Name");
        house->ToggleFurnitureState("Furniture.Cushion.Name", SaveDataHolder_House::FurnitureState::Placed);
        house->EarnFurniture("Furniture.Scratcher.Name");
        for (const char* tip : {"Zeolite_FirstEarned", "House_FirstReturn", "House_ReturnAgain"})
            tutorial->CheckTutorialDisabledAndSet(tip);
        saves.Flush();
        CopyFolder(saves.world.DataPath(), root / "pictures-save");
    }
    // Each picture: how the title is started, what is pressed once the house is uncovered, and when the
    // picture is taken after that.
    struct Shot {
        const char* name;
        Script::Start start;
        int clickY; // a house button pressed with the mouse, or none (0): the pad's stick moves the cursor
        double at;
    };
    const Shot shots[] = {{"virtual_cursor.png", Script::Start::Pad, 0, 1.2},
                          {"house-missions.png", Script::Start::Key, HouseMissionsY, 1.5},
                          {"house-craft.png", Script::Start::Key, HouseCraftY, 1.5}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        fs::remove_all(data);
        CopyFolder(root / "pictures-save", data);
        Script script(shot.start, HouseReady);
        if (shot.clickY)
            script.Click(HouseButtonsX, shot.clickY, 0.0);
        else
            script.HoldStick(0.5, 0.25, 0.6);
        const fs::path png = fs::path(folder) / shot.name;
        EXPECT_EQ(
            Run(data, script,
                "--seed 3 --screenshot '" + png.string() + "' --at " + std::to_string(HouseReady + shot.at)),
            "");
        EXPECT_TRUE(fs::exists(png));
    }
}
