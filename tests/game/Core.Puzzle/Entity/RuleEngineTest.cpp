/*
 * Plays short boards through the turn rules and compares the outcome with expected text. Most
 * cases are rows of TurnCase tables run by one parameterised test; the single tests after them
 * look at what board text cannot show, such as warnings, connection flags, the identity of the
 * pushed record and actors of unknown kinds. Play applies the post actions once before the first
 * move, whereas a test that calls StartAction on a freshly parsed map starts without them unless
 * it calls InitializeAction first. Actors are numbered in reading order, left to right and top to
 * bottom.
 */
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/EntityData.h"
#include "platform/engine/Log.h"

namespace RulesTest {
namespace {

char Letter(ActionResultType t) {
    switch (t) {
    case ActionResultType::Failure:
        return 'F';
    case ActionResultType::Move:
        return 'M';
    case ActionResultType::Interact:
        return 'I';
    case ActionResultType::Push:
        return 'P';
    }
    // Reached only for a value outside the enum; the question mark matches no expected string, so
    // such a result fails the case.
    return '?';
}

// One board, the moves played on it, and what the rules must decide: the turn types (F, M, I, P), the
// pushed actor of each turn (its index in the actor list, '-' for none) and the board after the last turn.
struct TurnCase {
    // Also becomes the name of the generated test, so it must be unique within its table and hold
    // only letters and digits.
    const char* name;
    std::string board;
    // One letter per turn. An empty string plays no turn, and the case then shows just what the
    // post actions before play have done.
    const char* moves;
    const char* types;
    const char* pushed;
    std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TurnCase; without it a failing case would be printed as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

// The warnings logged while it lives, kept off standard error.
class WarningLog {
public:
    WarningLog() {
        Engine::Log::SetStderrEnabled(false);
        // The sink captures this object's address, which is why the class cannot be copied. Lines
        // of other levels are dropped, so tests can compare the whole list.
        sink_ = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Warning)
                lines.emplace_back(line);
        });
    }
    // The sink is removed before standard error comes back on. That switch is set to true whatever
    // it was before, so keep only one of these alive at a time.
    ~WarningLog() {
        sink_.Reset();
        Engine::Log::SetStderrEnabled(true);
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::vector<std::string> lines;

private:
    Engine::Subscription sink_;
};

class TurnTable : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnTable, ResolvesTurnsAsTheRulesSay) {
    const TurnCase& c = GetParam();
    const Played played = Play(c.board, c.moves);
    std::string types;
    std::string pushed;
    // Play reports pushed actors by id, and actor ids start at floor count + 100. With 70 floors
    // the first actor is 170, so id 171 is printed as 1. A single character is written per turn,
    // so the pushed actor of a case must be among the first ten in the list.
    const int firstActorId = static_cast<int>(played.map.Floors().size()) + 100;
    for (std::size_t i = 0; i < played.types.size(); ++i) {
        types += Letter(played.types[i]);
        pushed += played.pushed[i] < 0 ? '-' : static_cast<char>('0' + (played.pushed[i] - firstActorId));
    }
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(pushed, c.pushed);
    EXPECT_EQ(Show(played.map), c.after);
}

// Steps, pushes and blocked moves on plain floor. The pushed column is also filled when nothing
// was pushed: a goal or an open lock that is walked onto is reported, and so is the actor that
// blocked a failed turn. A failed turn is not rolled back: with a rock and a charge in one cell,
// the rock moves from x = 1 to x = 2, then the charge stops the cat, and the rock stays at 2.
const TurnCase Pushes[] = {
    {"StepOntoEmptyFloor", OneRow("_P _ _ _ _ _ _ _ _ _"), "R", "M", "-", OneRow("_ _P _ _ _ _ _ _ _ _")},
    {"PushFreeRock", OneRow("_P _R _ _ _ _ _ _ _ _"), "R", "P", "1", OneRow("_ _P _R _ _ _ _ _ _ _")},
    {"WalkOntoGoalIsAMoveWithTheGoalAsTarget", OneRow("_P _G _ _ _ _ _ _ _ _"), "R", "M", "1",
     OneRow("_ _PG _ _ _ _ _ _ _ _")},
    {"PushIntoBoardEdgeFails", OneRow("_ _ _ _ _ _ _ _ _ _P"), "R", "F", "-", OneRow("_ _ _ _ _ _ _ _ _ _P")},
    {"RockAgainstRockFails", OneRow("_P _R _R _ _ _ _ _ _ _"), "R", "F", "1",
     OneRow("_P _R _R _ _ _ _ _ _ _")},
    {"RockPushedIntoTheGoalCell", OneRow("_P _R _G _ _ _ _ _ _ _"), "R", "P", "1",
     OneRow("_ _P _RG _ _ _ _ _ _ _")},
    {"ClosedLockBlocks", OneRow("_P _L _ _ _ _ _ _ _ _"), "R", "F", "1", OneRow("_P _L _ _ _ _ _ _ _ _")},
    {"OpenedLockIsWalkedThrough", OneRow("_P _L+ _ _ _ _ _ _ _ _"), "RR", "MM", "1-",
     OneRow("_ _L+ _P _ _ _ _ _ _ _")},
    {"NoFloorBlocks", OneRow("_P # _ _ _ _ _ _ _ _"), "R", "F", "-", OneRow("_P # _ _ _ _ _ _ _ _")},
    {"FailedTurnKeepsTheOccupantsPushAlreadyMade", OneRow("_P _RC _ _ _ _ _ _ _ _"), "R", "F", "1",
     OneRow("_P _C _R _ _ _ _ _ _ _")},
    {"BreakableMovesLikeARock", OneRow("_P _B _ _ _ _ _ _ _ _"), "R", "P", "1",
     OneRow("_ _P _B _ _ _ _ _ _ _")},
    {"WalkingBackAndForth", OneRow("_ _P _ _ _ _ _ _ _ _"), "LRRL", "MMMM", "----",
     OneRow("_ _P _ _ _ _ _ _ _ _")},
};
INSTANTIATE_TEST_SUITE_P(Pushes, TurnTable, testing::ValuesIn(Pushes),
                         [](const auto& info) { return std::string(info.param.name); });

// Lower-case letters are actors lying in a hole, and h+ is a hole that has been filled. A slide
// goes on over ice and ends on the first other floor, at the edge or before an actor, though a
// goal does not stop it: from x = 0 over ice at 1 to 3 the cat ends at 4. An open hole stops the
// cat but swallows a rock. An explosive that slides up to another one stops beside it, unlike one
// pushed straight into it, which explodes.
const TurnCase HolesAndIce[] = {
    {"RockFillsAnOpenHoleAndTheCatWalksOverIt", OneRow("_P _R h _ _ _ _ _ _ _"), "RR", "PM", "1-",
     OneRow("_ _ h+Pr _ _ _ _ _ _ _")},
    {"CatRefusesAnOpenHole", OneRow("_P h _ _ _ _ _ _ _ _"), "R", "F", "-", OneRow("_P h _ _ _ _ _ _ _ _")},
    {"ExplosivePushedIntoAHoleFalls", OneRow("_P _E h _ _ _ _ _ _ _"), "R", "P", "1",
     OneRow("_ _P h+e _ _ _ _ _ _ _")},
    {"CatSlidesToTheFirstFloorThatIsNotIce", OneRow("_P i i i _ _ _ _ _ _"), "R", "M", "-",
     OneRow("_ i i i _P _ _ _ _ _")},
    {"CatSlideStopsAtTheBoardEdge", OneRow("_ _ _ _ _ _ _P i i i"), "R", "M", "-",
     OneRow("_ _ _ _ _ _ _ i i iP")},
    {"CatSlideStopsInFrontOfARockWithoutPushingIt", OneRow("_P i i _R _ _ _ _ _ _"), "R", "M", "-",
     OneRow("_ i iP _R _ _ _ _ _ _")},
    {"CatSlideStopsBeforeAnOpenHole", OneRow("_P i i h _ _ _ _ _ _"), "R", "M", "-",
     OneRow("_ i iP h _ _ _ _ _ _")},
    {"RockOnIceSlidesUntilAnActor", OneRow("_P _R i i i _C _ _ _ _"), "R", "P", "1",
     OneRow("_ _P i i iR _C _ _ _ _")},
    {"RockOnIceSlidesIntoAHole", OneRow("_P _R i i h _ _ _ _ _"), "R", "P", "1",
     OneRow("_ _P i i h+r _ _ _ _ _")},
    {"RockOnIceSlidesToTheEdge", OneRow("_ _ _ _ _ _P _R i i i"), "R", "P", "1",
     OneRow("_ _ _ _ _ _ _P i i iR")},
    {"SlidingExplosiveStopsAtAnExplosiveWithoutExploding", OneRow("_P _E i _E _ _ _ _ _ _"), "R", "P", "1",
     OneRow("_ _P iE+ _E+ _ _ _ _ _ _")},
    {"SlideEntersTheGoalCellAndStopsOnFloor", OneRow("_P i i _G _ _ _ _ _ _"), "R", "M", "-",
     OneRow("_ i i _PG _ _ _ _ _ _")},
    {"SlidePassesAGoalStandingOnIce", OneRow("_P i iG i _ _ _ _ _ _"), "R", "M", "-",
     OneRow("_ i iG i _P _ _ _ _ _")},
};
INSTANTIATE_TEST_SUITE_P(HolesAndIce, TurnTable, testing::ValuesIn(HolesAndIce),
                         [](const auto& info) { return std::string(info.param.name); });

// An asterisk marks a broken actor; it stays in the list but no longer blocks, so the cat can
// share its cell. A blast spreads between neighbours on the same level: in the chain case the
// three standing explosives go, while the fallen one at x = 4 and the one behind it survive.
// Within one cell it does reach down, and the hole under a destroyed fallen explosive is open
// again. The order of a push matters: a breakable pushed into an explosive breaks, but an
// explosive pushed into a breakable simply fails.
const TurnCase ExplosivesAndBreakables[] = {
    {"ExplosiveIntoExplosiveBlowsBothAndTheCatStays", OneRow("_P _E _E _ _ _ _ _ _ _"), "R", "I", "1",
     OneRow("_P _E* _E* _ _ _ _ _ _ _")},
    {"ChainReachesTouchingExplosivesOfTheSameLevelOnly", OneRow("_P _E _E _E h+e _E _ _ _ _"), "R", "I", "1",
     OneRow("_P _E* _E* _E* h+e _E _ _ _ _")},
    {"FallenExplosiveUnderAStandingOneBlowsAndTheHoleReopens", OneRow("_P _E _E h+eE _ _ _ _ _ _"), "R", "I",
     "1", OneRow("_P _E* _E* he*e* _ _ _ _ _ _")},
    {"BreakableIntoExplosiveBreaksTheBreakableOnly", OneRow("_P _B _E _ _ _ _ _ _ _"), "R", "I", "1",
     OneRow("_P _B* _E _ _ _ _ _ _ _")},
    {"CatBreaksABreakableAgainstTheEdge", OneRow("_ _ _ _ _ _ _ _ _P _B"), "R", "I", "1",
     OneRow("_ _ _ _ _ _ _ _ _P _B*")},
    {"CatBreaksABreakableAgainstARock", OneRow("_P _B _R _ _ _ _ _ _ _"), "R", "I", "1",
     OneRow("_P _B* _R _ _ _ _ _ _ _")},
    {"ExplosiveIntoBreakableJustFails", OneRow("_P _E _B _ _ _ _ _ _ _"), "R", "F", "1",
     OneRow("_P _E _B _ _ _ _ _ _ _")},
    {"BrokenBlocksNoLongerStandInTheWay", OneRow("_P _B _R _ _ _ _ _ _ _"), "RR", "IM", "1-",
     OneRow("_ _PB* _R _ _ _ _ _ _ _")},
    {"TouchingExplosivesShowActivatedButNotThroughBreakablesOrLevels", OneRow("_E _E _B _E he _ _ _ _ _"), "",
     "", "", OneRow("_E+ _E+ _B _E h+e _ _ _ _ _")},
};
INSTANTIATE_TEST_SUITE_P(ExplosivesAndBreakables, TurnTable, testing::ValuesIn(ExplosivesAndBreakables),
                         [](const auto& info) { return std::string(info.param.name); });

// A charge opens a lock directly beside it or through a row of standing explosives. In the second
// case the cat pushes the explosive from the third row into the gap of the fourth, and the
// completed row opens the lock in that same turn. A breakable in that gap conducts nothing.
// Opening is permanent: the third row-based case starts connected, the explosive is then pushed
// out from between charge and lock, and the lock still shows as open.
const TurnCase ChargesAndLocks[] = {
    {"LockBesideAChargeIsOpenBeforePlay", OneRow("_P _ _L _C _ _ _ _ _ _"), "", "", "",
     OneRow("_P _ _L+ _C _ _ _ _ _ _")},
    {"LockOpensOnTheTurnThatCompletesTheExplosiveRow",
     Rows({"# # # # # # # # # #", "# # _P # # # # # # #", "# # _E # # # # # # #", "_C _E _ _E _L # # # # #",
           "# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #"}),
     "D", "P", "1",
     Rows({"# # # # # # # # # #", "# # _ # # # # # # #", "# # _P # # # # # # #",
           "_C _E+ _E+ _E+ _L+ # # # # #", "# # # # # # # # # #", "# # # # # # # # # #",
           "# # # # # # # # # #"})},
    {"BreakableDoesNotConduct",
     Rows({"# # # # # # # # # #", "# # _P # # # # # # #", "# # _B # # # # # # #", "_C _E _ _E _L # # # # #",
           "# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #"}),
     "D", "P", "1",
     Rows({"# # # # # # # # # #", "# # _ # # # # # # #", "# # _P # # # # # # #", "_C _E _B _E _L # # # # #",
           "# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #"})},
    {"LockStaysOpenWhenItsConnectionIsPushedAway",
     Rows({"# # # # # # # # # #", "# # # # # # # # # #", "# _P # # # # # # # #", "_C _E _L # # # # # # #",
           "# _ # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #"}),
     "D", "P", "2",
     Rows({"# # # # # # # # # #", "# # # # # # # # # #", "# _ # # # # # # # #", "_C _P _L+ # # # # # # #",
           "# _E # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #"})},
    // Enough actors that the post actions look cells up through the board's cell index.
    {"CrowdedBoardConnectsThroughTheRowAndKeepsLevelsApart",
     Rows({"_R _R _R _R _R _R # # # #", "# # # # # # # # # #", "# # _P # # # # # # #", "# # _E # # # # # # #",
           "_C _E _ _E _L # # # # #", "_ he _E he h # # # # #", "# # # # # # # # # #"}),
     "D", "P", "7",
     Rows({"_R _R _R _R _R _R # # # #", "# # # # # # # # # #", "# # _ # # # # # # #", "# # _P # # # # # # #",
           "_C _E+ _E+ _E+ _L+ # # # # #", "_ h+e _E+ h+e h # # # # #", "# # # # # # # # # #"})},
    {"ChargeDoesNotReachExplosivesInHoles", OneRow("_C he he _L _E _L _ _ _ _"), "", "", "",
     OneRow("_C h+e+ h+e+ _L _E _L _ _ _ _")},
};
INSTANTIATE_TEST_SUITE_P(ChargesAndLocks, TurnTable, testing::ValuesIn(ChargesAndLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers turns rejected before anything happens, unlike a blocked move, which still runs the post
// actions. The Korean reasons say that the direction is invalid and that the player cannot be
// found.
TEST(RuleEngine, TurnsThatCannotRunFailChangeNothingAndLogTheirReason) {
    // The lock beside the charge would open in any post action, so it shows whether one ran.
    const std::string withPlayer = OneRow("_P _ _L _C _ _ _ _ _ _");
    const std::string withoutPlayer = OneRow("_ _ _L _C _ _ _ _ _ _");
    struct Case {
        std::string board;
        Brasko::Data::Direction dir;
        std::string warning;
    } cases[] = {
        {withPlayer, Brasko::Data::Direction::None, "Turn failed: 잘못된 방향"},
        {withPlayer, static_cast<Brasko::Data::Direction>(7), "Turn failed: 잘못된 방향"},
        {withoutPlayer, Brasko::Data::Direction::Right, "Turn failed: 플레이어를 찾을 수 없음"},
    };
    for (const Case& c : cases) {
        // Created before the map is parsed and compared as a whole list, so an extra warning from
        // any step of the case would fail it too.
        WarningLog log;
        MapData map(Parse(c.board));
        const std::string before = Show(map);
        const auto result = Handler().StartAction(map, c.dir);
        EXPECT_EQ(result.type, ActionResultType::Failure);
        EXPECT_EQ(result.pushedActor, nullptr);
        EXPECT_EQ(Show(map), before);
        EXPECT_EQ(log.lines, std::vector<std::string>{c.warning});
    }
}

TEST(RuleEngine, ConnectivityFollowsExplosivesOfOneLevelToTheFirstCharge) {
    // Standing chain from the charge, a breakable gap, and a fallen pair that touches nothing standing.
    Played played = Play(OneRow("_C _E _E _B _E he he _E _ _"), "");
    std::string connected;
    for (const auto& actor : played.map.Actors())
        connected += actor.isConnected ? '1' : '0';
    // One digit per actor in reading order. Only the two explosives next to the charge are
    // connected; the charge itself is not flagged, and the breakable cuts off the explosive behind
    // it.
    EXPECT_EQ(connected, "01100000");
}

// The cat stands at the right edge, so the move fails. InitializeAction was not called, so the
// lock can only have been opened by the post actions of this failed turn.
TEST(RuleEngine, PostActionsRunAfterAFailedTurn) {
    MapData map(Parse(OneRow("_ _ _ _ _C _L _ _ _ _P")));
    EXPECT_EQ(Handler().StartAction(map, Brasko::Data::Direction::Right).type, ActionResultType::Failure);
    EXPECT_EQ(Show(map), OneRow("_ _ _ _ _C _L+ _ _ _ _P"));
}

TEST(RuleEngine, PushedActorIsTheLiveRecordAfterTheTurn) {
    MapData map(Parse(OneRow("_P _R _ _ _ _ _ _ _ _")));
    Handler().InitializeAction(map);
    const auto result = Handler().StartAction(map, Brasko::Data::Direction::Right);
    ASSERT_NE(result.pushedActor, nullptr);
    // The result points into the map's own actor list, so reading its coordinate gives the
    // position after the push. Such a pointer does not outlast a change that reallocates the list.
    EXPECT_EQ(result.pushedActor, &map.Actors()[1]);
    EXPECT_EQ(result.pushedActor->coord, (Engine::Vector2Int{2, 3}));
}

TEST(RuleEngine, WinTestHoldsOnceTheCatStandsOnTheGoal) {
    // Play stops one cell short of the goal, so the first check sees a board not yet won; the next
    // turn continues on the same map.
    Played played = Play(OneRow("_P _ _G _ _ _ _ _ _ _"), "R");
    EXPECT_FALSE(played.map.IsGameClear(Handler()));
    Handler().StartAction(played.map, Brasko::Data::Direction::Right);
    EXPECT_TRUE(played.map.IsGameClear(Handler()));
}

TEST(RuleEngine, ActorsOfUnknownKindsAreSkippedUnlessTheSlideHasNoEnergy) {
    using Tovrin::Core::Puzzle::Entity::Data::EntityData;
    MapData map(Parse(OneRow("_P _ _ _ _ _ _ i _ _")));
    std::vector<EntityData> actors(map.Actors().begin(), map.Actors().end());
    EntityData stranger;
    // A hash that belongs to no known kind. One such actor is put on the plain floor right of the
    // cat, the other on the cell after the ice.
    stranger.logicHash = 999999;
    stranger.coord = {1, 3};
    actors.push_back(stranger);
    stranger.coord = {8, 3};
    actors.push_back(stranger);
    map.ActorList() = actors;
    // An ordinary step with energy ignores the stranger at x = 1 and ends in its cell.
    EXPECT_EQ(Handler().StartAction(map, Brasko::Data::Direction::Right).type, ActionResultType::Move);
    EXPECT_EQ(map.Actors()[0].coord, (Engine::Vector2Int{1, 3}));

    // Onto the ice at x = 7 with energy, then sliding on without any into the stranger at x = 8: the whole
    // turn fails, keeping the step already made, and no post action runs (the lock stays closed).
    map.MutableActors()[0].coord = {6, 3};
    // A second board is parsed only to borrow a charge and a lock with valid hashes. They are
    // placed in adjacent cells, so any post action would open the lock.
    const MapData kinds(Parse(OneRow("_C _L _ _ _ _ _ _ _ _")));
    EntityData charge = kinds.Actors()[0];
    charge.coord = {0, 3};
    map.ActorList().push_back(charge);
    EntityData lock = kinds.Actors()[1];
    lock.coord = {0, 2};
    // Added last, so that the final check can find the lock at the back of the list.
    map.ActorList().push_back(lock);
    WarningLog log;
    const auto failed = Handler().StartAction(map, Brasko::Data::Direction::Right);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Turn failed: unknown actor kind in the way of a slide"});
    EXPECT_EQ(failed.type, ActionResultType::Failure);
    EXPECT_EQ(failed.pushedActor, nullptr);
    EXPECT_EQ(map.Actors()[0].coord, (Engine::Vector2Int{7, 3}));
    EXPECT_EQ(map.Actors().back().state, Tovrin::Core::Puzzle::Entity::Enum::EntityState::Default);
}

} // namespace
} // namespace RulesTest
