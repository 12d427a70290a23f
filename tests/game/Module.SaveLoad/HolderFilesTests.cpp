/*
 * Checks what the save holders write to disk and how they read it back. HolderTestWorld builds the
 * save singleton with its four holders, and Configure gives them their scene data before each
 * read. Most of the work is a round trip: change something through a holder, let the writes
 * finish, destroy the save objects, start them again and look at the new holders. The remaining
 * tests compare or plant the text of the house file directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "HolderTestWorld.h"

namespace {

using namespace HolderTesting;
using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
using Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState;
using Tovrin::Module::SaveLoad::Architecture::EndingState;
using Tovrin::Module::SaveLoad::Architecture::HintType;
using Tovrin::Module::SaveLoad::Architecture::LevelResultStatistic;

// Every change made through a holder reaches its file after the late-frame write: the saves are started
// again from the files and must hold the change.
class HolderFilesTest : public ::testing::Test {
protected:
    // Runs on every start, because each start creates new holders whose scene fields are not part
    // of the save files.
    void Configure() {
        w.level->levelTable = table;
        w.level->levelDataEnding = ending;
        w.hint->hintPrice.Set(HintType::Half, 5);
        w.hint->hintPrice.Set(HintType::Full, 20);
    }
    // Returns the exact bytes of a save file, or an empty string if it cannot be opened. The text
    // is readable because the test world turns encryption off for its holders.
    std::string FileText(const std::string& name) {
        std::ifstream in(w.world.DataPath() / "SavesDir" / "Local" / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    HolderTestWorld w;
    // The levels and the table are made by w, so they have to be declared after it. The ending is
    // deliberately its own level here and is not in the table.
    SO_LevelData* first = w.Level("Level_01");
    SO_LevelData* second = w.Level("Level_02");
    SO_LevelData* ending = w.Level("Ending");
    const SO_LevelTable* table = w.Table({first, second});
};

TEST_F(HolderFilesTest, EveryHolderChangeReachesItsFile) {
    struct Case {
        const char* name;
        std::function<void(HolderTestWorld&)> change;
        std::function<void(HolderTestWorld&)> check;
    };
    const std::vector<Case> cases = {
        {"current level", [&](auto& x) { x.level->GetCurrLevel(); },
         [](auto& x) { EXPECT_EQ(x.level->data.currLevel, "Level_01"); }},
        {"clear", [&](auto& x) { x.level->OnClearLevel(first, LevelResultStatistic()); },
         [](auto& x) {
             // The highest cleared level and the current level part ways: clearing Level_01
             // records it as the maximum and moves the current level on to Level_02, the next in
             // the table.
             EXPECT_EQ(x.level->data.maxLevel, "Level_01");
             EXPECT_EQ(x.level->data.currLevel, "Level_02");
             EXPECT_TRUE(x.level->data.progressDict.At("Level_01").isLevelCleared);
         }},
        {"visit", [&](auto& x) { x.level->OnVisitLevel(second); },
         [](auto& x) { EXPECT_TRUE(x.level->data.progressDict.At("Level_02").isLevelVisited); }},
        {"house visit", [&](auto& x) { x.level->OnVisitDuredeHouse(second); },
         [](auto& x) { EXPECT_TRUE(x.level->data.progressDict.At("Level_02").isDuredeHouseVisited); }},
        {"epilogue",
         [&](auto& x) {
             // ShowEpilogue changes the state only once the ending is cleared, so the clear has to
             // come first.
             x.level->OnClearLevel(ending, LevelResultStatistic());
             x.level->ShowEpilogue();
         },
         [](auto& x) { EXPECT_EQ(x.level->data.endingState, EndingState::CinematicShown); }},
        {"cat", [](auto& x) { x.house->EarnCat(CatFlag::Nabi | CatFlag::Ember); },
         [](auto& x) { EXPECT_TRUE(x.house->IsCatEarned(CatFlag::Nabi | CatFlag::Ember)); }},
        {"furniture placed",
         [](auto& x) {
             x.house->EarnFurniture("Sofa");
             x.house->CraftFurniture("Sofa");
             // Writes out the earning and crafting first. Otherwise their pending write would
             // carry the placement along, and the case would pass even if placing did not ask for
             // a write.
             x.FlushWrites();
             // A placement alone, with no other change after it.
             x.house->ToggleFurnitureState("Sofa", FurnitureState::Placed);
         },
         [](auto& x) { EXPECT_EQ(x.house->GetFurnitureState("Sofa"), FurnitureState::Placed); }},
        {"hint energy", [](auto& x) { x.hint->AddHintEnergy(7); },
         [](auto& x) { EXPECT_EQ(x.hint->HintEnergy(), 37); }},
        {"hint bought", [&](auto& x) { x.hint->UseHint(second, HintType::Half); },
         [](auto& x) {
             // A new game starts with 30 energy, so a half hint at 5 leaves 25, just as adding 7
             // above gives 37.
             EXPECT_EQ(x.hint->HintEnergy(), 25);
             EXPECT_EQ(x.hint->data.hintDict.At("Level_02"), HintType::Half);
         }},
        {"tutorial", [](auto& x) { x.tutorial->CheckTutorialDisabledAndSet("Tooltip_Move"); },
         [](auto& x) { EXPECT_TRUE(x.tutorial->IsDisabled("Tooltip_Move")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one world and data folder, so the files of the row before are removed to
        // begin with a new game.
        std::filesystem::remove_all(w.world.DataPath() / "SavesDir");
        w.StartSaves([&] { Configure(); });
        ASSERT_TRUE(w.startedOk);
        c.change(w);
        // Replaces the holder pointers in w, so the check reads objects that know only what the
        // files told them.
        w.RestartSaves([&] { Configure(); });
        ASSERT_TRUE(w.startedOk);
        c.check(w);
        // Lets pending writes finish before the objects go, so none is outstanding when the next
        // row deletes the folder.
        w.FlushWrites();
        Engine::DestroyImmediate(w.saves);
    }
}

TEST_F(HolderFilesTest, TheHouseFileNamesCatsByTheirNames) {
    w.StartSaves([&] { Configure(); });
    w.house->EarnCat(CatFlag::Daisy | CatFlag::Nabi);
    w.house->EarnFurniture("Sofa");
    w.FlushWrites();
    EXPECT_EQ(
        FileText("house.sav"),
        R"({"progressDict":{"Nabi":{"isEarned":true},"Daisy":{"isEarned":true}},"furnitureDict":{"Sofa":1}})");
}

TEST_F(HolderFilesTest, AHouseFileWithNumberKeysOrBrokenKeysReadsSafely) {
    // No save has run yet, so the folder has to be made before a file can be planted in it.
    std::filesystem::create_directories(w.world.DataPath() / "SavesDir" / "Local");
    std::ofstream(w.world.DataPath() / "SavesDir" / "Local" / "house.sav")
        << R"({"progressDict":{"2":{"isEarned":true},"Ash":{"isEarned":true}}})";
    w.StartSaves([&] { Configure(); });
    // The key "2" is read as Daisy by its number and "Ash" by its name. The absent furnitureDict
    // simply leaves that table empty.
    EXPECT_TRUE(w.house->IsCatEarned(CatFlag::Daisy | CatFlag::Ash));
    EXPECT_TRUE(w.house->data.furnitureDict.Empty());

    // The first set of holders has to be finished and gone before the file is replaced, or a late
    // write could overwrite the planted text.
    w.FlushWrites();
    Engine::DestroyImmediate(w.saves);
    std::ofstream(w.world.DataPath() / "SavesDir" / "Local" / "house.sav", std::ios::trunc)
        << R"({"progressDict":{"Tiger":{"isEarned":true}}})";
    w.StartSaves([&] { Configure(); });
    // A key that names no cat drops the whole record but does not fail start-up.
    ASSERT_TRUE(w.startedOk);
    EXPECT_TRUE(w.house->data.progressDict.Empty()) << "a file that is not a house record starts a new game";
}

} // namespace
