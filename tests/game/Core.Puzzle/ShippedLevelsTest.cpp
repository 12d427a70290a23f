/*
 * Holds the level files in the content folder to a set of rules. The level table supplies the
 * levels, and each test walks them: entries and names, the validator, a replay of the first stored
 * solution through the entity logic, and the raw JSON text. The last three put the level's path in
 * the trace, so a failure names its level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelValidator.h"
#include "platform/data/Assets.h"
#include "platform/engine/Reflector.h"

namespace {

using Tovrin::Core::Puzzle::Data::SO_LevelData;
using Tovrin::Core::Puzzle::Data::SO_LevelTable;
using Tovrin::Core::Puzzle::Entity::Data::MapData;
using Tovrin::Core::Puzzle::Entity::Enum::ActionResultType;
using Tovrin::Core::Puzzle::Entity::Logic::SO_EntityLogicHandler;
using Tovrin::Core::Puzzle::LevelEditor::LevelValidator;

const SO_LevelTable& Table() {
    return *Engine::Assets::Load<SO_LevelTable>("Levels/LevelTable");
}
const SO_EntityLogicHandler& Handler() {
    return *Engine::Assets::Load<SO_EntityLogicHandler>("Puzzle/EntityLogicHandler");
}

// Null entries are passed on as they are; the table test is the one that asserts there are none.
std::vector<const SO_LevelData*> AllLevels() {
    std::vector<const SO_LevelData*> all;
    for (auto list : {Table().MainLevels(), Table().BonusLevels()})
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

TEST(ShippedLevels, TableHoldsTheMainBonusAndEndingLevels) {
    EXPECT_GE(Table().MainLevels().size(), 12u);
    EXPECT_GE(Table().BonusLevels().size(), 2u);
    // The ending is the last main level, so that making it current and playing it works like any other.
    const auto* ending = Engine::Assets::Load<SO_LevelData>("Levels/Level_Ending");
    // Pointers are compared, so the table's last entry and the path must resolve to the same
    // loaded object.
    EXPECT_EQ(Table().MainLevels().back(), ending);
    std::set<std::string> names;
    for (const SO_LevelData* level : AllLevels()) {
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(names.insert(level->Name()).second) << "two levels are named " << level->Name();
    }
}

TEST(ShippedLevels, EveryLevelPassesValidation) {
    for (const SO_LevelData* level : AllLevels()) {
        SCOPED_TRACE(level->Path());
        // Comparing with an empty list, rather than asking for emptiness, makes a failure print
        // the problems found.
        EXPECT_EQ(LevelValidator::Check(*level, Handler()), std::vector<std::string>{});
    }
}

TEST(ShippedLevels, StoredSolutionClearsWithAFairMarginUnderTheStepLimit) {
    for (const SO_LevelData* level : AllLevels()) {
        SCOPED_TRACE(level->Path());
        ASSERT_FALSE(level->solutions.empty());
        const auto& moves = level->solutions[0].directions;
        EXPECT_EQ(static_cast<int>(moves.size()), level->solutionStepMin);
        EXPECT_GE(level->solutionCount, 1);
        // With a solutionStepMin of 9, for example, the limit must be at least 12.
        EXPECT_GE(level->stepLimit, level->solutionStepMin + 3);

        // The replay runs on a map of its own, set up by InitializeAction before the first move;
        // no move may fail, and the clear is asked for after the last one.
        MapData map(level->map);
        Handler().InitializeAction(map);
        for (auto dir : moves)
            EXPECT_NE(Handler().StartAction(map, dir).type, ActionResultType::Failure);
        EXPECT_TRUE(map.IsGameClear(Handler()));
    }
}

TEST(ShippedLevels, FilesSpellOutEveryFieldOfTheLevelAsset) {
    // The keys of a default asset serve as the list of fields, so a newly serialised field fails
    // here until the level files carry it.
    const Engine::Json fields = Engine::ToJson(SO_LevelData{});
    for (const SO_LevelData* level : AllLevels()) {
        SCOPED_TRACE(level->Path());
        // Read as text, because a loaded level can't tell a field left out from one written with
        // its default value.
        std::ifstream in(Engine::Assets::FindFile(level->Path()));
        std::stringstream text;
        text << in.rdbuf();
        const Engine::Json file = Engine::Json::parse(text.str());
        for (auto it = fields.begin(); it != fields.end(); ++it)
            EXPECT_TRUE(file.contains(it.key())) << it.key();
        EXPECT_FALSE(level->note.empty());
        EXPECT_FALSE(level->displayName.empty());
    }
}

} // namespace
