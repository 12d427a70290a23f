/*
 * Runs the solver on small boards written as text and checks what it reports: whether the goal can
 * be reached, how many moves the shortest routes take, which routes they are, and whether the
 * search was cut short. Each board is parsed with the same handler that is then passed to the
 * solver, so symbols and rules agree.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/Entity/Utility/BoardText.h"
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelSolver.h"
#include "platform/data/Assets.h"

namespace {

using Brasko::Data::Direction;
using Tovrin::Core::Puzzle::Entity::Logic::SO_EntityLogicHandler;
using Tovrin::Core::Puzzle::Entity::Utility::BoardText;
using Tovrin::Core::Puzzle::LevelEditor::LevelSolver;

const SO_EntityLogicHandler& Handler() {
    return *Engine::Assets::Load<SO_EntityLogicHandler>("Puzzle/EntityLogicHandler");
}

// The rock must leave the corridor into the upper or the lower pocket: two end boards, five moves each.
const char* const Pockets = "# # # # # # # # # #\n"
                            "# # # # # # # # # #\n"
                            "# # _ _ # # # # # #\n"
                            "# _P _R _ _G # # # # #\n"
                            "# # _ _ # # # # # #\n"
                            "# # # # # # # # # #\n"
                            "# # # # # # # # # #\n";

TEST(LevelSolver, CountsDistinctEndBoardsWithTheirShortestRoutes) {
    LevelSolver::Options options;
    options.maxSteps = 10;
    const auto result = LevelSolver::Solve(BoardText::Parse(Pockets, Handler()), Handler(), options);
    ASSERT_TRUE(result.solved);
    EXPECT_FALSE(result.truncated);
    EXPECT_EQ(result.stepMin, 5);
    EXPECT_EQ(result.stepMax, 5);
    EXPECT_EQ(result.solutionCount, 2);
    ASSERT_EQ(result.solutions.size(), 2u);
    // Right puts the player at x = 2 and the rock at x = 3, Down and Right bring the player under
    // the rock, Up pushes it into the upper pocket, and the last Right reaches the goal at x = 4.
    // The other route mirrors this and leaves the rock in the lower pocket.
    const std::vector<Direction> viaBelow{Direction::Right, Direction::Down, Direction::Right, Direction::Up,
                                          Direction::Right};
    const std::vector<Direction> viaAbove{Direction::Right, Direction::Up, Direction::Right, Direction::Down,
                                          Direction::Right};
    // The order of the two routes is not part of the contract, so either may come first.
    EXPECT_TRUE((result.solutions[0] == viaBelow && result.solutions[1] == viaAbove) ||
                (result.solutions[0] == viaAbove && result.solutions[1] == viaBelow));
    EXPECT_GE(result.statesExplored + 1, result.distinctStates);
}

TEST(LevelSolver, RespectsTheDepthBoundAndTheStateCap) {
    const auto board = BoardText::Parse(Pockets, Handler());
    LevelSolver::Options shallow;
    // One move short of the five that the shortest route needs.
    shallow.maxSteps = 4;
    EXPECT_FALSE(LevelSolver::Solve(board, Handler(), shallow).solved);

    LevelSolver::Options capped;
    capped.maxSteps = 10;
    capped.maxStates = 3;
    const auto result = LevelSolver::Solve(board, Handler(), capped);
    // Ten steps would be enough for this board, so it is the cap that stops the search; truncated
    // tells this apart from a board without a solution.
    EXPECT_TRUE(result.truncated);
    EXPECT_FALSE(result.solved);
}

TEST(LevelSolver, ABoardThatStartsClearedNeedsNoMoves) {
    const std::string text = "# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
                             "_PG _ # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n"
                             "# # # # # # # # # #\n";
    const auto result = LevelSolver::Solve(BoardText::Parse(text, Handler()), Handler(), {});
    EXPECT_TRUE(result.solved);
    EXPECT_EQ(result.stepMin, 0);
    // A cleared start counts as one solution with an empty route, not as no solution.
    ASSERT_EQ(result.solutions.size(), 1u);
    EXPECT_TRUE(result.solutions[0].empty());
}

} // namespace
