#pragma once

#include <string>
#include <vector>

namespace Tovrin::Core::Puzzle::Data {
class SO_LevelData;
}
namespace Tovrin::Core::Puzzle::Entity::Data {
class MapData;
}
namespace Tovrin::Core::Puzzle::Entity::Logic {
class SO_EntityLogicHandler;
}

namespace Tovrin::Core::Puzzle::LevelEditor {

/// What a level asset must be for the game to play it: every entity of a known kind and on the 10 x 7 board,
/// a player and a goal, a step limit of 0 or more, and a first stored solution (when there is one) whose
/// moves all succeed and clear the level on its last move, within the step limit. Names are checked across
/// levels by the caller.
class LevelValidator {
public:
    LevelValidator() = delete;

    /// One line per problem, naming the field ("map: no goal"); empty when the level is sound.
    static std::vector<std::string> Check(const Data::SO_LevelData& level,
                                          const Entity::Logic::SO_EntityLogicHandler& handler);
    /// One line per entity off the board ("map: actors[0] (logicHash 201) at (10, 3) is off the 10 x 7
    /// board"). The rules must never run on such a board: they step coordinates by one.
    static std::vector<std::string> OffBoard(const Entity::Data::MapData& map);
};

} // namespace Tovrin::Core::Puzzle::LevelEditor
