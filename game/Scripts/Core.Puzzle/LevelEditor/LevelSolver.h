#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"

namespace Tovrin::Core::Puzzle::Entity::Logic {
class SO_EntityLogicHandler;
}

namespace Tovrin::Core::Puzzle::LevelEditor {

/// Searches a level's board with the rule engine, breadth first over distinct boards, the way a player
/// plays it: the level start's post actions once, then turns. Only successful turns are followed (a failed
/// turn spends no energy and is not recorded in play, so a stored solution never contains one), and a
/// cleared board ends its line. What is counted:
///   - a solution is a distinct cleared end board, reached by its shortest move sequence;
///   - solutionCount is the number of such end boards within the depth bound;
///   - stepMin / stepMax are the fewest and the most moves among those shortest sequences;
///   - statesExplored counts the boards produced by successful turns (each checked against the boards seen),
///     distinctStates the different boards among them plus the start.
class LevelSolver {
public:
    struct Options {
        int maxSteps = 30;                 // depth bound; 0 or less = unbounded (until the state cap)
        std::size_t maxStates = 4'000'000; // stop after this many distinct boards (reported as truncated)
        std::size_t keepSolutions = 10;    // move sequences kept, shortest first
    };

    struct Result {
        bool solved = false;
        bool truncated = false; // the state cap stopped the search before the bound
        int stepMin = 0;
        int stepMax = 0;
        int solutionCount = 0;
        std::vector<std::vector<Brasko::Data::Direction>> solutions; // shortest first
        std::size_t statesExplored = 0;
        std::size_t distinctStates = 0;
        std::size_t turnsPlayed = 0;
    };

    /// `start` is the board as authored; the search plays on renumbered copies of it.
    static Result Solve(const Entity::Data::MapData& start,
                        const Entity::Logic::SO_EntityLogicHandler& handler, const Options& options);
};

} // namespace Tovrin::Core::Puzzle::LevelEditor
