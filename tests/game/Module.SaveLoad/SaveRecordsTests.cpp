/*
 * Checks the JSON text of the save records and the arithmetic that updates a level's progress.
 * Records are filled by New, by FromJson or field by field, then written with ToJson and compared
 * as whole texts, so key order and number form count as well as values. New gives new-game values,
 * while FromJson starts from constructor values and keeps the old content if the text does not
 * fit. The progress tests feed finished plays into OnLevelClear and compare the result.
 */
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Hint.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_House.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Level.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Tutorial.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Tovrin::Module::SaveLoad;
using Brasko::Module::SaveLoad::SaveData::SaveDataBase;

namespace {

// An entry no play has touched. The minimums start high and the maximums at 0, so the first clear
// can replace both.
const char* const FreshProgress =
    R"({"isLevelVisited":false,"isLevelCleared":false,"isDuredeHouseVisited":false,)"
    R"("isMinStepCleared":false,"minStep":9999,"maxStep":0,"minPlaySec":9999,)"
    R"("maxPlaySec":0,"playCount":0})";

// Returns what the record writes after reading, so defaults filled in for absent keys become
// visible in the text.
std::string Read(SaveDataBase& record, const std::string& json) {
    record.FromJson(json);
    return record.ToJson();
}

} // namespace

TEST(SaveRecords, NewGameRecordsHaveTheirExactText) {
    SaveData::SaveData_Level level;
    SaveData::SaveData_Hint hint;
    SaveData::SaveData_Tutorial tutorial;
    level.New();
    hint.New();
    tutorial.New();
    EXPECT_EQ(level.ToJson(), R"({"currLevel":"","maxLevel":"","progressDict":{},"endingState":0})");
    EXPECT_EQ(hint.ToJson(), R"({"hintEnergy":30,"hintDict":{}})");
    EXPECT_EQ(tutorial.ToJson(), R"({"disabledTutorials":[]})");
}

// Missing keys keep the constructor values, which for the level's texts is none, not the new-game "".
TEST(SaveRecords, MissingKeysAndNullContainersReadAsConstructorValues) {
    struct Case {
        // A factory gives each row a new record of its own type, so no value from an earlier row
        // can pass for a default.
        std::function<std::unique_ptr<SaveDataBase>()> make;
        std::string file;
        std::string expected;
    };
    auto level = [] { return std::make_unique<SaveData::SaveData_Level>(); };
    auto hint = [] { return std::make_unique<SaveData::SaveData_Hint>(); };
    auto tutorial = [] { return std::make_unique<SaveData::SaveData_Tutorial>(); };
    // A null container reads as an empty one and an empty level entry gets all its defaults. A key
    // the record does not know is accepted but not written back.
    const Case cases[] = {
        {level, "{}", R"({"currLevel":null,"maxLevel":null,"progressDict":{},"endingState":0})"},
        {level, R"({"currLevel":"Level_03","progressDict":null})",
         R"({"currLevel":"Level_03","maxLevel":null,"progressDict":{},"endingState":0})"},
        {level, R"({"progressDict":{"Level_01":{}},"unknownKey":[1,2],"endingState":2})",
         std::string(R"({"currLevel":null,"maxLevel":null,"progressDict":{"Level_01":)") + FreshProgress +
             R"(},"endingState":2})"},
        {hint, "{}", R"({"hintEnergy":30,"hintDict":{}})"},
        // Keyed tables keep the file's order.
        {hint, R"({"hintDict":{"Level_02":1,"Level_01":2}})",
         R"({"hintEnergy":30,"hintDict":{"Level_02":1,"Level_01":2}})"},
        {hint, R"({"hintEnergy":4,"hintDict":null})", R"({"hintEnergy":4,"hintDict":{}})"},
        {tutorial, R"({"disabledTutorials":null})", R"({"disabledTutorials":[]})"},
        {tutorial, R"({"disabledTutorials":["Tip_Death","가이드_01"]})",
         R"({"disabledTutorials":["Tip_Death","가이드_01"]})"},
    };
    for (const auto& c : cases) {
        auto record = c.make();
        EXPECT_EQ(Read(*record, c.file), c.expected) << c.file;
    }
}

TEST(SaveRecords, AStoredRecordReadsBackToTheSameBytes) {
    SaveData::SaveData_Level level;
    level.New();
    level.currLevel = "Level_02";
    level.maxLevel = "Level_01";
    // Indexing creates the entry if it is absent; the next line then changes that same entry.
    level.progressDict["Level_01"].isLevelCleared = true;
    level.progressDict["Level_01"].minPlaySec = 5000000000LL; // beyond 32 bits
    level.progressDict["(보너스) 별"].playCount = 3;
    level.endingState = Architecture::EndingState::PopupShown;
    const std::string text = level.ToJson();

    SaveData::SaveData_Level again;
    again.FromJson(text);
    // Comparing the text covers each written field, the order of the entries and the key outside
    // ASCII at once.
    EXPECT_EQ(again.ToJson(), text);
    EXPECT_EQ(again.progressDict.At("Level_01").minPlaySec, 5000000000LL);
}

// Text that is not the record gives an error (the holder then starts a new game) and leaves the record as
// it was, never half-filled.
TEST(SaveRecords, TextThatIsNotTheRecordThrowsAndChangesNothing) {
    // 4294967296 is 2 to the power of 32 and would wrap to 0 in a 32-bit count, so it has to be
    // refused. In the last text currLevel is valid and only maxLevel is wrong, which catches a
    // reader that assigns fields while it is still parsing.
    const char* const bad[] = {
        "",
        "not json",
        "[]",
        "null",
        R"({"currLevel":5})",
        R"({"progressDict":[]})",
        R"({"progressDict":{"Level_01":{"minStep":"few"}}})",
        R"({"progressDict":{"Level_01":{"playCount":4294967296}}})",
        R"({"progressDict":{"Level_01":[]}})",
        R"({"endingState":"PopupShown"})",
        R"({"currLevel":"Level_09","maxLevel":true})",
    };
    for (const char* text : bad) {
        SaveData::SaveData_Level level;
        level.New();
        // Level_04 is neither a constructor value nor a new-game value, so a failed read that
        // reset the record would show.
        level.currLevel = "Level_04";
        EXPECT_ANY_THROW(level.FromJson(text)) << text;
        EXPECT_EQ(level.currLevel, "Level_04") << text;
    }
    SaveData::SaveData_Hint hint;
    // A fraction is refused rather than cut down to 1.
    EXPECT_ANY_THROW(hint.FromJson(R"({"hintEnergy":1.5})"));
    EXPECT_ANY_THROW(hint.FromJson(R"({"hintDict":{"Level_01":"Full"}})"));
    SaveData::SaveData_Tutorial tutorial;
    EXPECT_ANY_THROW(tutorial.FromJson(R"({"disabledTutorials":[1]})"));
    EXPECT_ANY_THROW(tutorial.FromJson(R"({"disabledTutorials":{}})"));
}

TEST(SaveRecords, NewReplacesEverythingWithNewGameValues) {
    SaveData::SaveData_Level level;
    level.FromJson(
        R"({"currLevel":"Level_05","maxLevel":"Level_04","progressDict":{"Level_01":{}},"endingState":1})");
    // After New the level texts are empty, not null as they are when a file lacks them.
    level.New();
    EXPECT_EQ(level.ToJson(), R"({"currLevel":"","maxLevel":"","progressDict":{},"endingState":0})");
    SaveData::SaveData_Hint hint;
    hint.FromJson(R"({"hintEnergy":2,"hintDict":{"Level_01":1}})");
    hint.New();
    EXPECT_EQ(hint.ToJson(), R"({"hintEnergy":30,"hintDict":{}})");
}

TEST(LevelProgress, OnLevelClearKeepsBestAndWorstOfEveryClear) {
    struct Clear {
        int steps;
        std::int64_t seconds;
        int stepLimit;
    };
    struct Case {
        const char* name;
        std::vector<Clear> clears;
        Architecture::LevelProgress expected;
    };
    // Builds an expected record that is already cleared, as each case has at least one clear.
    auto progress = [](bool minStepCleared, int minStep, int maxStep, std::int64_t minSec,
                       std::int64_t maxSec, int playCount) {
        Architecture::LevelProgress p;
        p.isLevelCleared = true;
        p.isMinStepCleared = minStepCleared;
        p.minStep = minStep;
        p.maxStep = maxStep;
        p.minPlaySec = minSec;
        p.maxPlaySec = maxSec;
        p.playCount = playCount;
        return p;
    };
    // Steps 12, 9 and 15 give a minimum of 9 and a maximum of 15; times 45, 80 and 30 give 30 and
    // 80. A time of 0 leaves both times alone but still counts as a play, so a lone clear of 0
    // seconds keeps 9999 and 0. With limit 20, 25 steps miss the step flag, while limit 0 accepts
    // any number.
    const Case cases[] = {
        {"first clear", {{12, 45, 20}}, progress(true, 12, 12, 45, 45, 1)},
        {"a better and a worse clear",
         {{12, 45, 20}, {9, 80, 20}, {15, 30, 20}},
         progress(true, 9, 15, 30, 80, 3)},
        {"a clear within the first second changes no time",
         {{12, 45, 20}, {10, 0, 20}},
         progress(true, 10, 12, 45, 45, 2)},
        {"only sub-second clears keep the new-entry times", {{3, 0, 20}}, progress(true, 3, 3, 9999, 0, 1)},
        {"no step limit records zero steps", {{0, 12, 0}}, progress(true, 0, 0, 12, 12, 1)},
        {"over the limit is not a step-limit clear", {{25, 12, 20}}, progress(false, 25, 25, 12, 12, 1)},
    };
    for (const auto& c : cases) {
        Architecture::LevelProgress p;
        // Set before the clears and expected again afterwards, so a clear that reset the visited
        // flag would fail.
        p.isLevelVisited = true;
        for (const auto& clear : c.clears) {
            Architecture::LevelResultStatistic statistic;
            statistic.stepCount = clear.steps;
            statistic.startTimespanSec = 1'700'000'000;
            statistic.endTimespanSec = statistic.startTimespanSec + clear.seconds;
            p.OnLevelClear(statistic, clear.stepLimit);
        }
        auto expected = c.expected;
        expected.isLevelVisited = true;
        // The dumped text compares all written fields in one check and shows both records when
        // they differ.
        EXPECT_EQ(p.ToJsonObject().dump(), expected.ToJsonObject().dump()) << c.name;
    }
}

TEST(LevelResultStatistic, StartsNowWithEverythingElseEmpty) {
    // The clock may move on while the statistic is built, so its start is checked against a
    // reading on each side and not for equality.
    const auto before = Architecture::LevelResultStatistic::NowUtcSeconds();
    Architecture::LevelResultStatistic statistic;
    const auto after = Architecture::LevelResultStatistic::NowUtcSeconds();
    EXPECT_GE(statistic.startTimespanSec, before);
    EXPECT_LE(statistic.startTimespanSec, after);
    EXPECT_GT(before, 1'600'000'000) << "seconds since 1970, not since start-up";
    EXPECT_EQ(statistic._levelName, "");
    // The counters are checked through their sum, which is 0 when none of them has been raised.
    EXPECT_EQ(statistic.stepCount + statistic.deathCount + statistic.undoUseCount + statistic.resetUseCount +
                  statistic.hintUseCount,
              0);
    EXPECT_TRUE(statistic.moveDirections.empty());
    EXPECT_EQ(statistic.endTimespanSec, 0);
    EXPECT_EQ(statistic.totalTimeSec, 0);
}

TEST(SaveRecords, HouseCatsAreKeyedByTheirNames) {
    using CatFlag = SaveData::SaveData_House::CatFlag;
    using FurnitureState = SaveData::SaveData_House::FurnitureState;
    SaveData::SaveData_House house;
    house.New();
    EXPECT_EQ(house.ToJson(), R"({"progressDict":{},"furnitureDict":{}})");
    house.progressDict[CatFlag::Daisy].isEarned = true;
    house.progressDict[CatFlag::Nabi].isEarned = true;
    // Furniture states are written as numbers, here 3, unlike the cats, whose keys are names.
    house.furnitureDict["Furniture_Bed"] = FurnitureState::Placed;
    const std::string text = house.ToJson();
    // Entries keep the order they were added in.
    EXPECT_EQ(text, R"({"progressDict":{"Daisy":{"isEarned":true},"Nabi":{"isEarned":true}},)"
                    R"("furnitureDict":{"Furniture_Bed":3}})");

    SaveData::SaveData_House again;
    again.FromJson(text);
    EXPECT_EQ(again.ToJson(), text);
    // A cat key may also be given as the flag's number; a missing entry means not yet touched.
    again.FromJson(R"({"progressDict":{"64":{"isEarned":true},"Sandy":{}},"furnitureDict":null})");
    EXPECT_EQ(
        again.ToJson(),
        R"({"progressDict":{"Ember":{"isEarned":true},"Sandy":{"isEarned":false}},"furnitureDict":{}})");
    // Every member name of the flag is a key, "None" included, written and read alike.
    EXPECT_EQ(SaveData::SaveData_House::CatKeyText(CatFlag::None), "None");
    again.FromJson(R"({"progressDict":{"None":{}}})");
    EXPECT_EQ(again.ToJson(), R"({"progressDict":{"None":{"isEarned":false}},"furnitureDict":{}})");
    // Refused are an unknown cat name, an empty one, a furniture state given as text and a cat
    // entry that is not an object.
    for (const char* bad : {R"({"progressDict":{"Tiger":{}}})", R"({"progressDict":{"":{}}})",
                            R"({"furnitureDict":{"Bed":"Placed"}})", R"({"progressDict":{"Nabi":true}})"})
        EXPECT_ANY_THROW(again.FromJson(bad)) << bad;
}

TEST(LevelProgress, OnLevelClearReadsTheLevelsStepLimit) {
    Tovrin::Core::Puzzle::Data::SO_LevelData level;
    level.stepLimit = 10;
    Architecture::LevelResultStatistic statistic;
    statistic.stepCount = 12;
    // The start is the present time taken by the constructor, so the end is counted from it to
    // give exactly 45 seconds.
    statistic.endTimespanSec = statistic.startTimespanSec + 45;
    Architecture::LevelProgress progress;
    progress.OnLevelClear(statistic, level);
    EXPECT_FALSE(progress.isMinStepCleared);
    // The limit is read from the level at each clear: 12 steps miss a limit of 10, but the same
    // play passes once it is 20.
    level.stepLimit = 20;
    progress.OnLevelClear(statistic, level);
    EXPECT_TRUE(progress.isMinStepCleared);
    EXPECT_EQ(progress.playCount, 2);
    EXPECT_EQ(progress.minPlaySec, 45);
}
