/*
 * Checks how the level holder follows the player's place in the game: the current and furthest
 * level, the record of each level, the ending sequence and the achievements a clear reports. Most
 * tests put level names straight into the save data of a lone holder, make one or a few calls and
 * compare the stored names, the dirty flag and the progress records. The achievement tests start
 * the full set of saves instead, because a clear can also earn a cat in the house holder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HolderTestWorld.h"

namespace {

using namespace HolderTesting;
using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
using Tovrin::Module::SaveLoad::Architecture::EndingState;
using Tovrin::Module::SaveLoad::Architecture::LevelResultStatistic;

// Ten main levels, one bonus level and the ending; the tutorial ends at the third level.
class LevelHolderTest : public ::testing::Test {
protected:
    // The names are padded to two digits while the vector counts from 0, so main[2] is Level_03
    // and main[9] is Level_10.
    LevelHolderTest() {
        for (int i = 1; i <= 10; ++i)
            main.push_back(w.Level("Level_" + std::string(i < 10 ? "0" : "") + std::to_string(i)));
        bonus = w.Level("Bonus_01");
        ending = w.Level("Ending");
        table = w.Table({main.begin(), main.end()}, {bonus});
    }

    // No value and an empty text are kept apart: the first stands for a key absent from the file,
    // the second for a new game. Writing the fields directly leaves the holder not dirty, so a
    // later dirty flag comes from the call under test.
    SaveDataHolder_Level* Holder(std::optional<std::string> curr, std::optional<std::string> max) {
        auto* h = w.LoneHolder<SaveDataHolder_Level>();
        Configure(*h);
        h->data.currLevel = std::move(curr);
        h->data.maxLevel = std::move(max);
        return h;
    }
    void Configure(SaveDataHolder_Level& h) {
        h.levelTable = table;
        h.levelDataFirst = main[0];
        h.levelDataTutorial = main[2];
        h.levelDataEnding = ending;
    }
    // Both times are set because a new statistic starts at the present time; Play(12, 45) runs
    // from 1000 to 1045.
    static LevelResultStatistic Play(int steps, std::int64_t seconds) {
        LevelResultStatistic s;
        s.stepCount = steps;
        s.startTimespanSec = 1000;
        s.endTimespanSec = 1000 + seconds;
        return s;
    }

    HolderTestWorld w;
    std::vector<const SO_LevelData*> main;
    SO_LevelData* bonus = nullptr;
    SO_LevelData* ending = nullptr;
    const SO_LevelTable* table = nullptr;
};

TEST_F(LevelHolderTest, GetCurrLevelPicksStoresAndMarksAsTheSaveAsks) {
    struct Case {
        const char* name;
        std::optional<std::string> curr, max;
        std::string returned;
        std::optional<std::string> storedAfter;
        bool dirty;
    };
    // An empty current level falls back to the furthest one, or to the first if that is empty too,
    // and the choice is stored. A name that matches no level also gives the first level, but
    // Level_99 stays in the save and nothing is marked.
    const std::vector<Case> cases = {
        {"new game", "", "", "Level_01", "Level_01", true},
        {"record read from {}", std::nullopt, std::nullopt, "Level_01", "Level_01", true},
        {"stale current level", "Level_99", "Level_04", "Level_01", "Level_99", false},
        {"older save with only the furthest level", "", "Level_04", "Level_04", "Level_04", true},
        {"bonus level", "Bonus_01", "Level_04", "Bonus_01", "Bonus_01", false},
        {"stored main level", "Level_06", "Level_05", "Level_06", "Level_06", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = Holder(c.curr, c.max);
        const SO_LevelData* level = h->GetCurrLevel();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Name(), c.returned);
        EXPECT_EQ(h->data.currLevel, c.storedAfter);
        EXPECT_EQ(h->IsDirty(), c.dirty);
    }
}

TEST_F(LevelHolderTest, AClearMovesTheFurthestAndCurrentLevelsByTheClearedLevelsPlace) {
    struct Case {
        const char* name;
        std::string curr, max;
        const SO_LevelData* cleared;
        std::string currAfter, maxAfter;
        std::string next;
        bool allCleared;
    };
    // The current level moves to the one after the cleared level, and the furthest only moves
    // forward. Replaying Level_03 with Level_05 as furthest gives current Level_04, while the next
    // level still follows the furthest and is Level_06. After Level_10 no main level is left, so
    // the ending comes next.
    const std::vector<Case> cases = {
        {"first clear of a new game", "Level_01", "", main[0], "Level_02", "Level_01", "Level_02", false},
        {"replay of a middle level", "Level_06", "Level_05", main[2], "Level_04", "Level_05", "Level_06",
         false},
        {"the furthest level", "Level_06", "Level_05", main[5], "Level_07", "Level_06", "Level_07", false},
        {"the last main level", "Level_10", "Level_09", main[9], "Level_10", "Level_10", "Ending", true},
        {"a bonus level", "Level_06", "Level_05", bonus, "Level_06", "Level_05", "Level_06", false},
        {"the ending level", "Level_10", "Level_10", ending, "Level_10", "Level_10", "Ending", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = Holder(c.curr, c.max);
        h->OnClearLevel(c.cleared, Play(12, 45));
        EXPECT_EQ(h->data.currLevel, c.currAfter);
        EXPECT_EQ(h->data.maxLevel, c.maxAfter);
        EXPECT_TRUE(h->IsDirty());
        // A bonus level moves neither name but still gets its own progress record.
        ASSERT_NE(h->GetLevelProgress(c.cleared), nullptr);
        EXPECT_TRUE(h->GetLevelProgress(c.cleared)->isLevelCleared);
        const SO_LevelData* next = nullptr;
        // The return value tells whether all main levels are cleared; the level itself comes back
        // through the argument.
        EXPECT_EQ(h->GetNextLevel(next), c.allCleared);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->Name(), c.next);
    }
}

TEST_F(LevelHolderTest, EveryClearSetsTheMinimumStepFlagAndGrowsTheStatistics) {
    auto* h = Holder("Level_01", "");
    // A step limit of 0 means no limit, so any clear of this level counts as within it.
    auto* unlimited = w.Level("Free", 0);
    h->OnClearLevel(main[0], Play(12, 45));
    // A play time of 0 seconds is not recorded, so both times stay at 45, while its 20 steps and
    // the play count are.
    h->OnClearLevel(main[0], Play(20, 0));
    h->OnClearLevel(unlimited, Play(0, 3));

    const auto* p = h->GetLevelProgress(main[0]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->minStep, 12);
    EXPECT_EQ(p->maxStep, 20);
    EXPECT_EQ(p->minPlaySec, 45);
    EXPECT_EQ(p->maxPlaySec, 45);
    EXPECT_EQ(p->playCount, 2);
    EXPECT_TRUE(p->isMinStepCleared);
    EXPECT_TRUE(h->GetLevelProgress(unlimited)->isMinStepCleared);
}

TEST_F(LevelHolderTest, TheEpilogueAndTheEndingPopupEachShowOnceInThatOrder) {
    auto* h = Holder("Level_10", "Level_10");
    // Asking too early returns false and must not advance the state, or the epilogue would be lost
    // later.
    EXPECT_FALSE(h->ShowEndingPopup());
    EXPECT_FALSE(h->ShowEpilogue());
    h->OnVisitLevel(ending);
    EXPECT_FALSE(h->ShowEpilogue()) << "visited is not cleared";

    h->OnClearLevel(ending, Play(5, 5));
    EXPECT_FALSE(h->ShowEndingPopup());
    // Each successful call moves the stored state on, which is why the same question answers false
    // the second time. The popup waits for CinematicShown, so it cannot come before the epilogue.
    EXPECT_TRUE(h->ShowEpilogue());
    EXPECT_EQ(h->data.endingState, EndingState::CinematicShown);
    EXPECT_FALSE(h->ShowEpilogue());
    EXPECT_TRUE(h->ShowEndingPopup());
    EXPECT_EQ(h->data.endingState, EndingState::PopupShown);
    EXPECT_FALSE(h->ShowEndingPopup());
    EXPECT_FALSE(h->ShowEpilogue());
}

TEST_F(LevelHolderTest, TheFirstHouseVisitAfterALevelIsReportedOnce) {
    auto* h = Holder("Level_02", "Level_01");
    EXPECT_FALSE(h->OnVisitDuredeHouse(nullptr));
    EXPECT_FALSE(h->IsDirty());
    // The result tells whether the house was already visited after this level: false at the first
    // visit, which is stored, and true from then on.
    EXPECT_FALSE(h->OnVisitDuredeHouse(main[0]));
    EXPECT_TRUE(h->IsDirty());
    EXPECT_TRUE(h->OnVisitDuredeHouse(main[0]));
    // A house visit alone creates the record, which then counts as a progress record.
    ASSERT_NE(h->GetLevelProgress(main[0]), nullptr);
    EXPECT_FALSE(h->GetLevelProgress(main[0])->isLevelCleared);
}

TEST_F(LevelHolderTest, VisitingALevelCreatesAVisitedRecordOnce) {
    auto* h = Holder("Level_01", "");
    // Asking for progress does not create a record; only the visit below does.
    EXPECT_EQ(h->GetLevelProgress(main[1]), nullptr);
    h->OnVisitLevel(main[1]);
    ASSERT_NE(h->GetLevelProgress(main[1]), nullptr);
    EXPECT_TRUE(h->GetLevelProgress(main[1])->isLevelVisited);
    EXPECT_TRUE(h->IsDirty());
    // The minimum starts at 9999 so that the first clear with fewer steps replaces it.
    EXPECT_EQ(h->GetLevelProgress(main[1])->minStep, 9999);
}

TEST_F(LevelHolderTest, TheTutorialIsClearOnceTheFurthestLevelReachesItsLastLevel) {
    struct Case {
        std::string max;
        bool clear;
    };
    // The places in the table are compared: Level_02 comes before the last tutorial level,
    // Level_03 is that level and Level_08 lies beyond it. The current level is left empty, so the
    // answer rests on the furthest one.
    for (const auto& c :
         std::vector<Case>{{"", false}, {"Level_02", false}, {"Level_03", true}, {"Level_08", true}})
        EXPECT_EQ(Holder("", c.max)->IsTutorialClear(), c.clear) << c.max;
}

TEST_F(LevelHolderTest, SetCurrLevelStoresTheNameAndMarksOnlyAChange) {
    auto* h = Holder("Level_03", "Level_03");
    h->SetCurrLevel(main[2]);
    EXPECT_FALSE(h->IsDirty());
    // No level means the first level, so the stored name changes from Level_03 to Level_01.
    h->SetCurrLevel(nullptr);
    EXPECT_EQ(h->data.currLevel, "Level_01");
    EXPECT_TRUE(h->IsDirty());
    // Only main levels have an index; a bonus level gives -1.
    EXPECT_EQ(h->GetLevelIndex(bonus), -1);
    EXPECT_EQ(h->GetLevelIndex(main[4]), 4);
    EXPECT_EQ(h->GetMaxLevel()->Name(), "Level_03");
}

// A clear reports, in order: the reward cat, the first clear, the record count, all cleared, all within
// their step limits.
class ClearAchievementsTest : public ::testing::Test {
protected:
    void Start(std::vector<const SO_LevelData*> mainLevels) {
        w.StartSaves([&] {
            w.level->levelTable = w.Table(std::move(mainLevels));
            w.level->levelDataFirst = first;
            w.level->ach_clearFirstPuzzle = w.Achievement("CLEAR_FIRST");
            w.level->ach_clearAllPuzzle = w.Achievement("CLEAR_ALL");
            w.level->ach_clearAllMinStep = w.Achievement("CLEAR_ALL_MIN");
            w.level->ach_clearCount.Set(2, w.Achievement("CLEAR_COUNT_2"));
            w.level->ach_clearCount.Set(3, w.Achievement("CLEAR_COUNT_3"));
            w.house->achv_catDaisy = w.Achievement("CAT_DAISY");
        });
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(w.startedOk);
    }
    static LevelResultStatistic Play() {
        LevelResultStatistic s;
        s.stepCount = 3;
        return s;
    }

    HolderTestWorld w;
    // These initializers use w, so w has to be declared before them.
    SO_LevelData* first = w.Level("A");
    SO_LevelData* second = w.Level("B");
};

TEST_F(ClearAchievementsTest, AClearReportsItsAchievementsInOrder) {
    first->rewardCatType = CatFlag::Daisy;
    Start({first, second});
    // With the second level cleared beforehand, the clear of the first completes the set, and one
    // call raises all five reports.
    w.level->OnClearLevel(second, Play());
    w.services->reports.clear();

    w.level->OnClearLevel(first, Play());

    EXPECT_EQ(w.services->ReportedIds(),
              (std::vector<std::string>{"CAT_DAISY", "CLEAR_FIRST", "CLEAR_COUNT_2", "CLEAR_ALL",
                                        "CLEAR_ALL_MIN"}));
    EXPECT_TRUE(w.house->IsCatEarned(CatFlag::Daisy));
}

TEST_F(ClearAchievementsTest, TheCountAchievementsCountEveryRecordNotOnlyClears) {
    auto* bonusLevel = w.Level("Bonus");
    Start({first, second});
    // Two records that are not clears: a visit and a house visit after a bonus level.
    w.level->OnVisitLevel(second);
    w.level->OnVisitDuredeHouse(bonusLevel);

    // The count is looked up only at a clear. The two visits already made two records without a
    // report, so CLEAR_COUNT_2 is passed over and the third record matches 3.
    w.level->OnClearLevel(first, Play());

    // Three records reach the count of 3; not every record is cleared, so nothing more.
    EXPECT_EQ(w.services->ReportedIds(), (std::vector<std::string>{"CLEAR_FIRST", "CLEAR_COUNT_3"}));
}

TEST_F(ClearAchievementsTest, ReplaysReportAgainAndNothingIsReportedSignedOut) {
    Start({first, second});
    w.level->OnClearLevel(first, Play());
    w.level->OnClearLevel(first, Play());
    // A replay adds no record: the count stays at 1 and matches no count achievement, while
    // CLEAR_FIRST is sent again.
    EXPECT_EQ(w.services->ReportedIds(), (std::vector<std::string>{"CLEAR_FIRST", "CLEAR_FIRST"}));

    w.services->signedIn = false;
    w.services->reports.clear();
    w.level->OnClearLevel(second, Play());
    EXPECT_TRUE(w.services->reports.empty());
    // Being signed out stops the reports but not the progress itself.
    EXPECT_EQ(w.level->data.maxLevel, "B");
}

} // namespace

namespace {

TEST(LevelHolderWithoutLevels, NamesTheMissingFieldAndPlaysNothing) {
    HolderTesting::HolderTestWorld w;
    auto* h = w.LoneHolder<HolderTesting::SaveDataHolder_Level>();
    h->data.New();
    EXPECT_EQ(h->GetCurrLevel(), nullptr);
    EXPECT_EQ(h->GetMaxLevel(), nullptr);
    const HolderTesting::SO_LevelData* next = nullptr;
    EXPECT_FALSE(h->GetNextLevel(next));
    EXPECT_EQ(next, nullptr);
    EXPECT_TRUE(w.world.Logged(Engine::LogLevel::Error, "levelTable"));
    // Several calls run into the missing table, but the error is logged a single time.
    EXPECT_EQ(w.world.Errors().size(), 1u) << "said once";
}

} // namespace
