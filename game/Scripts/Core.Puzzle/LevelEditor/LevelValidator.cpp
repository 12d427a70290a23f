/*
 * Collects readable problems in a level, first from its board as authored and then by replaying
 * its first stored solution. The replay follows the solver's pattern, one initialization and then
 * turns, and runs only when the earlier checks found nothing. It works on a copy of the map, as
 * turns change the board. Problems are returned as text rather than thrown, so one call can report
 * several.
 */
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelValidator.h"

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/Entity/PuzzleConfig.h"

namespace Tovrin::Core::Puzzle::LevelEditor {

using Brasko::Data::Direction;
using Data::SO_LevelData;
using Entity::PuzzleConfig;
using Entity::Data::EntityData;
using Entity::Data::MapData;
using Entity::Enum::ActionResultType;
using Entity::Logic::SO_EntityLogicHandler;

namespace {

std::string CoordText(const EntityData& e) {
    return "(" + std::to_string(e.coord.x) + ", " + std::to_string(e.coord.y) + ")";
}

} // namespace

// Looks at coordinates alone and needs no handler, so it can run before any rule does. The index
// in each message is the entity's place in its own list, counted from 0.
std::vector<std::string> LevelValidator::OffBoard(const MapData& map) {
    std::vector<std::string> problems;
    for (const auto& [name, list] :
         {std::pair{"floors", &map.Floors()}, std::pair{"actors", &map.Actors()}}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const EntityData& e = (*list)[i];
            if (!PuzzleConfig::IsInsideMap(e.coord))
                problems.push_back("map: " + std::string(name) + "[" + std::to_string(i) + "] (logicHash " +
                                   std::to_string(e.logicHash) + ") at " + CoordText(e) + " is off the " +
                                   std::to_string(PuzzleConfig::MapSizeX) + " x " +
                                   std::to_string(PuzzleConfig::MapSizeY) + " board");
        }
    }
    return problems;
}

std::vector<std::string> LevelValidator::Check(const SO_LevelData& level,
                                               const SO_EntityLogicHandler& handler) {
    std::vector<std::string> problems;
    // One copy serves both phases: the checks below read it as authored, and the replay then plays
    // on it.
    MapData map(level.map);
    for (const auto* list : {&map.Floors(), &map.Actors()}) {
        for (const EntityData& e : *list) {
            if (handler.GetLogicOf(&e) == nullptr)
                problems.push_back("map: entity at " + CoordText(e) + " has logicHash " +
                                   std::to_string(e.logicHash) + ", which no kind has");
        }
    }
    for (std::string& p : OffBoard(map))
        problems.push_back(std::move(p));
    if (map.GetPlayer(handler).first == nullptr)
        problems.push_back("map: no player");
    if (map.GetGoal(handler).first == nullptr)
        problems.push_back("map: no goal");
    if (level.stepLimit < 0)
        problems.push_back("stepLimit: " + std::to_string(level.stepLimit) + " is negative");
    // Any problem so far ends the check, because the replay would run the rules on a board that
    // may be off the grid or lack a player. A level without stored solutions is done here as well.
    if (level.solutions.empty() || !problems.empty())
        return problems;

    const auto& solution = level.solutions[0];
    // A wrong count is reported but does not stop the replay, which goes by the list of
    // directions.
    if (solution.stepCount != static_cast<int>(solution.directions.size()))
        problems.push_back("solutions[0]: stepCount " + std::to_string(solution.stepCount) + " but " +
                           std::to_string(solution.directions.size()) + " directions");
    handler.InitializeAction(map);
    int turns = 0;
    for (std::size_t i = 0; i < solution.directions.size(); ++i) {
        const Direction d = solution.directions[i];
        // Later moves assume this one took effect, so the replay stops at the first failure. Moves
        // are numbered from 1 in the message.
        if (handler.StartAction(map, d).type == ActionResultType::Failure) {
            problems.push_back("solutions[0]: move " + std::to_string(i + 1) + " (" +
                               std::string(Brasko::Data::ToString(d)) + ") fails");
            return problems;
        }
        ++turns;
        // Tested after every turn to catch a solution that clears too early: 12 directions that
        // clear on the ninth report "clears after 9 of 12 moves".
        if (map.IsGameClear(handler)) {
            if (i + 1 < solution.directions.size())
                problems.push_back("solutions[0]: clears after " + std::to_string(turns) + " of " +
                                   std::to_string(solution.directions.size()) + " moves");
            // A limit of 0 means no limit, so only positive values are compared. Exactly reaching
            // the limit is allowed.
            if (level.stepLimit > 0 && turns > level.stepLimit)
                problems.push_back("solutions[0]: clears in " + std::to_string(turns) +
                                   " moves, over stepLimit " + std::to_string(level.stepLimit));
            return problems;
        }
    }
    // Reached when the directions run out without a clear. An empty list ends here too, since
    // clearing is tested only after a turn.
    problems.push_back("solutions[0]: does not clear the level");
    return problems;
}

} // namespace Tovrin::Core::Puzzle::LevelEditor
