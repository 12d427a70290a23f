/*
 * Checks the data underneath the puzzle rules: map bounds, the JSON form of an entity, the
 * numbering and cell queries of a map, and the text form of boards. Entities are built by hand
 * where ids or hashes matter and parsed from board text where only the layout does. OneRow places
 * its cells on the middle row, y = 3, so the second cell of such a text is {1, 3}.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/EntityData.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"
#include "game/Scripts/Core.Puzzle/Entity/PuzzleConfig.h"

namespace RulesTest {
namespace {

using Tovrin::Core::Puzzle::Entity::PuzzleConfig;
using Tovrin::Core::Puzzle::Entity::Data::EntityData;
using Tovrin::Core::Puzzle::Entity::Enum::EntityState;

// State and flags keep their defaults; a guid of -1 is the same value an entity has when none was
// assigned.
EntityData Entity(int hash, int x, int y, int guid = -1) {
    EntityData e;
    e.logicHash = hash;
    e.coord = {x, y};
    e.guid = guid;
    return e;
}

// Valid cells run from 0 to 9 in x and from 0 to 6 in y; each failing case is one step outside a
// single edge.
TEST(PuzzleConfig, InsideMapIsTenColumnsBySevenRows) {
    EXPECT_TRUE(PuzzleConfig::IsInsideMap({9, 6}));
    EXPECT_TRUE(PuzzleConfig::IsInsideMap({0, 0}));
    EXPECT_FALSE(PuzzleConfig::IsInsideMap({10, 0}));
    EXPECT_FALSE(PuzzleConfig::IsInsideMap({0, 7}));
    EXPECT_FALSE(PuzzleConfig::IsInsideMap({-1, 3}));
    EXPECT_FALSE(PuzzleConfig::IsInsideMap({3, -1}));
}

TEST(EntityData, JsonTextHasFieldOrderAndStateAsNumber) {
    EntityData e = Entity(204, 3, 5, 107);
    e.state = EntityState::Broken;
    e.isFallen = true;
    // Compared as exact text, so reordering the members or writing the state by name would break
    // it. Broken is written as -1.
    EXPECT_EQ(
        e.ToJson(),
        R"({"logicHash":204,"guid":107,"state":-1,"coord":{"x":3,"y":5},"isFallen":true,"isConnected":false})");
    const EntityData back = EntityData::FromJson(e.ToJson());
    EXPECT_TRUE(back.IsSameWith(e));
    // Checked separately because IsSameWith does not look at the guid.
    EXPECT_EQ(back.guid, 107);
}

TEST(EntityData, JsonReaderKeepsDefaultsAndIgnoresExtraCoordMembers) {
    const EntityData empty = EntityData::FromJson("{}");
    EXPECT_EQ(empty.logicHash, -1);
    EXPECT_EQ(empty.guid, -1);
    EXPECT_EQ(empty.state, EntityState::Default);
    EXPECT_EQ(empty.coord, (Engine::Vector2Int{0, 0}));
    EXPECT_FALSE(empty.isFallen);
    EXPECT_FALSE(empty.isConnected);
    // With the hash left at -1 the entity counts as null, so an empty object reads as no entity
    // instead of an error.
    EXPECT_TRUE(empty.IsNull());

    const EntityData partial =
        EntityData::FromJson(R"({"state":1,"coord":{"x":4,"y":2,"z":9,"magnitude":4.4}})");
    EXPECT_EQ(partial.state, EntityState::Activated);
    EXPECT_EQ(partial.coord, (Engine::Vector2Int{4, 2}));
    EXPECT_EQ(partial.logicHash, -1);
}

// Covers cut-off text, an array in place of the object, and members of the wrong type. The last
// one shows that the number 1 is not accepted as a boolean.
TEST(EntityData, MalformedJsonThrows) {
    for (const char* text :
         {"", "{", "[1,2]", R"({"logicHash":"rock"})", R"({"coord":5})", R"({"isFallen":1})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(EntityData::FromJson(text), std::invalid_argument);
    }
}

TEST(EntityData, SameWithIgnoresOnlyTheId) {
    EntityData a = Entity(203, 1, 1, 100);
    EntityData b = Entity(203, 1, 1, 200);
    EXPECT_TRUE(a.IsSameWith(b));
    b.isConnected = true;
    EXPECT_FALSE(a.IsSameWith(b));
    EXPECT_EQ(a.ToString(), "Entity(logicHash: 203, guid: 100, state: Default, coord: (1, 1))");
    // Construction from a pointer copies the guid too, and a null pointer yields a null entity.
    const EntityData copy(&a);
    EXPECT_EQ(copy.guid, 100);
    const EntityData none(nullptr);
    EXPECT_TRUE(none.IsNull());
}

// Copying hands out new ids: floors count from 0 and actors from floor count + 100, so three
// floors give the actors 103 and 104. A copy of a copy gets the same numbers, as they depend on
// list positions and not on the old ids. The hash code goes back to -1.
TEST(MapData, CopyNumbersFloorsFromZeroAndActorsFromFloorCountPlusHundred) {
    MapData authored({Entity(101, 0, 0, 55), Entity(101, 1, 0, 55), Entity(101, 2, 0, 55)},
                     {Entity(201, 0, 0, 7), Entity(203, 1, 0, 7)});
    authored.SetHashCode(1234);
    const MapData copy(authored);
    const MapData copyOfCopy(copy);
    for (const MapData* m : {&copy, &copyOfCopy}) {
        EXPECT_EQ(m->Floors()[0].guid, 0);
        EXPECT_EQ(m->Floors()[2].guid, 2);
        EXPECT_EQ(m->Actors()[0].guid, 103);
        EXPECT_EQ(m->Actors()[1].guid, 104);
        EXPECT_EQ(m->HashCode(), -1);
    }
    EXPECT_EQ(authored.Actors()[0].guid, 7); // the source keeps its ids
    EXPECT_EQ(copy.GetEntities().size(), 5u);
    // Floors come first in the combined list, so index 3 is the first actor, and the entry points
    // at the stored record, not at a duplicate.
    EXPECT_EQ(copy.GetEntities()[3], &copy.Actors()[0]);
}

TEST(MapData, CellQueriesAnswerInListOrderWithEnabledEntitiesOnly) {
    MapData map(Parse(OneRow("_ he*e _ _ _ _ _ _ _ _")));
    const auto onHole = map.GetEnabledActorsOnCoord({1, 3});
    ASSERT_EQ(onHole.size(), 1u); // the fallen explosive, not the broken one
    EXPECT_TRUE(onHole[0]->isFallen);
    EXPECT_EQ(onHole[0]->state, EntityState::Default);

    // Three floors share one cell. The first enabled one in list order answers, so breaking 102
    // lets 101 through.
    MapData twoFloors({Entity(102, 4, 4, 0), Entity(101, 4, 4, 1), Entity(103, 4, 4, 2)}, {});
    EXPECT_EQ(twoFloors.GetFloorOnCoord({4, 4})->logicHash, 102);
    twoFloors.MutableFloors()[0].state = EntityState::Broken;
    EXPECT_EQ(twoFloors.GetFloorOnCoord({4, 4})->logicHash, 101);
    EXPECT_EQ(twoFloors.GetFloorOnCoord({5, 4}), nullptr);
}

TEST(MapData, PlayerGoalAndClear) {
    const MapData noGoal(Parse(OneRow("_P _ _ _ _ _ _ _ _ _")));
    EXPECT_NE(noGoal.GetPlayer(Handler()).first, nullptr);
    EXPECT_EQ(noGoal.GetGoal(Handler()).first, nullptr);
    EXPECT_FALSE(noGoal.IsGameClear(Handler()));
    // Player and goal share one cell here, which is the winning position.
    const MapData both(Parse(OneRow("_GP _ _ _ _ _ _ _ _ _")));
    EXPECT_TRUE(both.GetPlayer(Handler()).second->IsPlayer());
    EXPECT_TRUE(both.GetGoal(Handler()).second->IsGoal());
    EXPECT_TRUE(both.IsGameClear(Handler()));
}

TEST(BoardText, FormatReadsBackToTheSameBoard) {
    const std::string text = Rows({"_ _ _ _ _ _ _ _ _ _", "_P i i h+r _ _ # # # _",
                                   "_ _E+ _E+ _B* _ _ _ _ _ _", "_ _ _ _ _C _L+ _ _ _ _G",
                                   "h he* _ _ _ _ _ _ _ _", "# # # # # # # # # #", "_ _ _ _ _ _ _ _ _ _"});
    EXPECT_EQ(Show(Parse(text)), text);
}

TEST(BoardText, MalformedBoardsNameLineAndColumn) {
    struct Case {
        std::string text;
        int line;
        int column;
    } cases[] = {
        {OneRow("_ _ _ _ _ _ _ _ _"), 4, 18},             // nine cells
        {OneRow("_ _ _ _ _ _ _ _ _ _ _"), 4, 21},         // eleven cells
        {OneRow("_ _ _ _X _ _ _ _ _ _"), 4, 8},           // unknown actor
        {OneRow("_ _ _ _ _ _ _ _ _ q"), 4, 19},           // unknown floor
        {OneRow("_ _  _ _ _ _ _ _ _ _"), 4, 5},           // two spaces make an empty cell
        {OneRow("_ _ _ _ _ _ _ _ _ _").substr(20), 7, 1}, // six lines
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Parse(c.text);
            // Reached only if the bad board was accepted, which would otherwise pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const BoardText::ParseError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.Column(), c.column);
        }
    }
}

} // namespace
} // namespace RulesTest
