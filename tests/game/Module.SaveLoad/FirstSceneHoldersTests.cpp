#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Hint.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "support/HeadlessWorld.h"

namespace {

using Brasko::Module::SaveLoad::SaveLoadSingleton;
using Tovrin::Module::SaveLoad::Architecture::HintType;
using namespace Tovrin::Module::SaveLoad::SaveDataHolder;

// The holders' scene data in the shipped first scene makes a playable new game.
class FirstSceneHolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(world.LoadSceneNow("Init", Engine::LoadSceneMode::Single), nullptr);
        world.StepFrames(5);
        level = SaveLoadSingleton::Get<SaveDataHolder_Level>();
        house = SaveLoadSingleton::Get<SaveDataHolder_House>();
        hint = SaveLoadSingleton::Get<SaveDataHolder_Hint>();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(house, nullptr);
        ASSERT_NE(hint, nullptr);
    }

    Engine::Testing::HeadlessWorld world;
    SaveDataHolder_Level* level = nullptr;
    SaveDataHolder_House* house = nullptr;
    SaveDataHolder_Hint* hint = nullptr;
};

TEST_F(FirstSceneHolders, ANewGameStartsAtTheFirstLevelWithEveryLevelFieldSet) {
    EXPECT_TRUE(level->IsNewPlay());
    ASSERT_NE(level->GetCurrLevel(), nullptr);
    EXPECT_EQ(level->GetCurrLevel(), level->levelDataFirst);
    EXPECT_GE(level->GetLevelIndex(level->levelDataTutorial), 0);
    ASSERT_NE(level->levelDataEnding, nullptr);
    EXPECT_FALSE(level->IsTutorialClear());
    EXPECT_TRUE(world.Errors().empty()) << ::testing::PrintToString(world.Errors());
}

TEST_F(FirstSceneHolders, EveryClearCountCanBeReached) {
    std::set<std::string> names;
    for (const auto* l : level->levelTable->MainLevels())
        names.insert(l->Name());
    for (const auto* l : level->levelTable->BonusLevels())
        names.insert(l->Name());
    names.insert(level->levelDataEnding->Name());
    ASSERT_FALSE(level->ach_clearCount.Empty());
    for (const auto& [count, achievement] : level->ach_clearCount) {
        EXPECT_LE(count, static_cast<int>(names.size())) << count;
        EXPECT_NE(achievement, nullptr) << count;
    }
}

TEST_F(FirstSceneHolders, HintsHavePricesAndRatiosAndTheFurnitureListIsComplete) {
    const int half = hint->GetHintPrice(level->levelDataFirst, HintType::Half);
    const int full = hint->GetHintPrice(level->levelDataFirst, HintType::Full);
    EXPECT_GT(half, 0);
    EXPECT_LE(half, full);
    EXPECT_LE(full, hint->HintEnergy() + 100) << "a full hint is within reach";
    for (auto type : {HintType::Half, HintType::Full}) {
        const float* ratio = hint->HintRatio().Find(type);
        ASSERT_NE(ratio, nullptr);
        EXPECT_GT(*ratio, 0.0f);
        EXPECT_LE(*ratio, 1.0f);
    }
    ASSERT_FALSE(house->allFurniture.empty());
    for (const auto* piece : house->allFurniture)
        EXPECT_NE(piece, nullptr);
    EXPECT_NE(house->achv_catDaisy, nullptr);
    EXPECT_NE(house->achv_furnitureAll, nullptr);
}

} // namespace
