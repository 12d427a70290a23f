#pragma once

namespace Tovrin::Core::Puzzle::Entity::Enum {

/// Which list of a board a kind's entities belong to.
enum class EntityType : int {
    Floor = 0,
    Actor = 1,
};

} // namespace Tovrin::Core::Puzzle::Entity::Enum
