/*
 * Loads the shipped Logo scene and checks that the level, house and hint holders in it carry data
 * a new game can be played through with. SetUp steps a few frames and then fetches the holders
 * from the save singleton. Some tests only inspect the configured fields; others play by calling
 * the level holder's visit and clear methods and watch the progress, the ending state and the cats
 * that reach the house holder.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests use the three
    // pointers without checking them again.
    void SetUp() override {
        ASSERT_NE(world.LoadSceneNow("Logo", Engine::LoadSceneMode::Single), nullptr);
        world.StepFrames(5);
        level = SaveLoadSingleton::Get<SaveDataHolder_Level>();
        house = SaveLoadSingleton::Get<SaveDataHolder_House>();
        hint = SaveLoadSingleton::Get<SaveDataHolder_Hint>();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(house, nullptr);
        ASSERT_NE(hint, nullptr);
    }

    Engine::Testing::HeadlessWorld world;
    // These point to components of the loaded scene and are valid only as long as the world is.
    SaveDataHolder_Level* level = nullptr;
    SaveDataHolder_House* house = nullptr;
    SaveDataHolder_Hint* hint = nullptr;
};

TEST_F(FirstSceneHolders, ANewGameStartsAtTheFirstLevelWithEveryLevelFieldSet) {
    // Asked before GetCurrLevel, since that call stores a current level in a save that has none.
    EXPECT_TRUE(level->IsNewPlay());
    ASSERT_NE(level->GetCurrLevel(), nullptr);
    EXPECT_EQ(level->GetCurrLevel(), level->levelDataFirst);
    // An index of 0 or more means that the tutorial level is part of the table.
    EXPECT_GE(level->GetLevelIndex(level->levelDataTutorial), 0);
    ASSERT_NE(level->levelDataEnding, nullptr);
    EXPECT_FALSE(level->IsTutorialClear());
    EXPECT_TRUE(world.Errors().empty()) << ::testing::PrintToString(world.Errors());
}

TEST_F(FirstSceneHolders, EveryClearCountCanBeReached) {
    // Collected by name so that a level in more than one place counts once. The ending is also the
    // last main level: 3 main levels with the ending among them and 2 bonus levels give 5 names,
    // not 6. An achievement asking for 6 clears could never be earned.
    std::set<std::string> names;
    for (const auto* l : level->levelTable->MainLevels())
        names.insert(l->Name());
    for (const auto* l : level->levelTable->BonusLevels())
        names.insert(l->Name());
    names.insert(level->levelDataEnding->Name());
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(level->ach_clearCount.Empty());
    for (const auto& [count, achievement] : level->ach_clearCount) {
        EXPECT_LE(count, static_cast<int>(names.size())) << count;
        EXPECT_NE(achievement, nullptr) << count;
    }
}

TEST_F(FirstSceneHolders, HintsHavePricesAndRatiosAndTheFurnitureListIsComplete) {
    // Together the checks demand 0 < half <= full, with the full price at most 100 above the
    // energy a new game starts with.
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

namespace {

using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
using Tovrin::Module::SaveLoad::Architecture::EndingState;
using Tovrin::Module::SaveLoad::Architecture::LevelResultStatistic;

// Builds a result in which only the step count is set. The tests pass a level's solutionStepMin,
// the count of a best play.
LevelResultStatistic Cleared(int steps) {
    LevelResultStatistic s;
    s.stepCount = steps;
    return s;
}

TEST_F(FirstSceneHolders, TheLastMainLevelLeadsThroughThePlayableEndingToTheEpilogue) {
    auto main = level->levelTable->MainLevels();
    ASSERT_GE(main.size(), 2u);
    ASSERT_EQ(main.back(), level->levelDataEnding);
    // With 10 main levels this is main[8], main[9] is the ending, and the loop below clears
    // main[0] to main[8]. The size check above keeps the index in range.
    const auto* lastMain = main[main.size() - 2];

    // Every level before the ending cleared in order.
    for (const auto* l : main.first(main.size() - 1))
        level->OnClearLevel(l, Cleared(l->solutionStepMin));
    EXPECT_EQ(level->GetMaxLevel(), lastMain);
    const Tovrin::Core::Puzzle::Data::SO_LevelData* next = nullptr;
    // GetNextLevel returns false while the ending is still to be cleared and true once it has
    // been; next holds the ending both times.
    EXPECT_FALSE(level->GetNextLevel(next));
    EXPECT_EQ(next, level->levelDataEnding);
    EXPECT_EQ(level->GetCurrLevel(), level->levelDataEnding) << "the clear moves on to the ending";

    // Making the ending current (as the house's start button does) keeps it current.
    level->SetCurrLevel(level->levelDataEnding);
    EXPECT_EQ(level->GetCurrLevel(), level->levelDataEnding);
    EXPECT_FALSE(level->ShowEpilogue());

    level->OnVisitLevel(level->levelDataEnding);
    level->OnClearLevel(level->levelDataEnding, Cleared(level->levelDataEnding->solutionStepMin));
    EXPECT_EQ(level->GetMaxLevel(), level->levelDataEnding);
    EXPECT_EQ(level->GetCurrLevel(), level->levelDataEnding) << "nothing after the ending";
    EXPECT_TRUE(level->GetNextLevel(next));
    EXPECT_EQ(next, level->levelDataEnding);
    // The ending state moves one step at a time. The first ShowEpilogue after the ending is
    // cleared returns true and records CinematicShown, a second call returns false, and only then
    // is ShowEndingPopup asked, which records PopupShown.
    EXPECT_TRUE(level->ShowEpilogue());
    EXPECT_EQ(level->data.endingState, EndingState::CinematicShown);
    EXPECT_FALSE(level->ShowEpilogue());
    EXPECT_TRUE(level->ShowEndingPopup());
    EXPECT_EQ(level->data.endingState, EndingState::PopupShown);
}

TEST_F(FirstSceneHolders, EverySevenCatsIsTheRewardOfSomeLevelAndClearingAllEarnsThemAll) {
    std::vector<const Tovrin::Core::Puzzle::Data::SO_LevelData*> all;
    for (auto list : {level->levelTable->MainLevels(), level->levelTable->BonusLevels()})
        all.insert(all.end(), list.begin(), list.end());
    for (CatFlag cat : {CatFlag::Nabi, CatFlag::Daisy, CatFlag::Alex, CatFlag::Sandy, CatFlag::Sunny,
                        CatFlag::Ash, CatFlag::Ember}) {
        // A level may reward several cats in one mask, so each cat is tested for being within it
        // rather than equal to it.
        const bool rewarded = std::any_of(all.begin(), all.end(), [&](const auto* l) {
            return Tovrin::Core::DuredeHouse::CatFSM::Architecture::IsWithin(cat, l->rewardCatType);
        });
        EXPECT_TRUE(rewarded) << "no level rewards cat " << static_cast<int>(cat);
    }
    // Only the level holder is called here, yet the cats are read from the house holder: clearing
    // a level has to pass its reward on.
    for (const auto* l : all)
        level->OnClearLevel(l, Cleared(l->solutionStepMin));
    for (CatFlag cat : {CatFlag::Nabi, CatFlag::Daisy, CatFlag::Alex, CatFlag::Sandy, CatFlag::Sunny,
                        CatFlag::Ash, CatFlag::Ember})
        EXPECT_TRUE(house->IsCatEarned(cat)) << static_cast<int>(cat);
}

// A record the holder handed out stays valid while later levels add theirs, as the level controller keeps
// it for a whole play.
TEST_F(FirstSceneHolders, AKeptLevelRecordSurvivesRecordsAddedAfterIt) {
    auto main = level->levelTable->MainLevels();
    // The first visit makes sure that there is a record to keep before the others are added.
    level->OnVisitLevel(main[0]);
    auto* kept = level->GetLevelProgress(main[0]);
    ASSERT_NE(kept, nullptr);
    for (const auto* l : main)
        level->OnVisitLevel(l);
    for (const auto* l : level->levelTable->BonusLevels())
        level->OnClearLevel(l, Cleared(l->solutionStepMin));
    // Compares addresses, not contents. If adding records moved the existing ones, the kept
    // pointer would differ from a fresh lookup, and the reads through it below would not be valid.
    EXPECT_EQ(kept, level->GetLevelProgress(main[0]));
    EXPECT_TRUE(kept->isLevelVisited);
    EXPECT_FALSE(kept->isLevelCleared);
}

} // namespace
