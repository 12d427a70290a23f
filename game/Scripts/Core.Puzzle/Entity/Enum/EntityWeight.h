#pragma once

namespace Tovrin::Core::Puzzle::Entity::Enum {

/// Heavy kinds get the heavy push animation; the rules ignore it.
enum class EntityWeight : int {
    Normal = 0,
    Heavy = 1,
};

} // namespace Tovrin::Core::Puzzle::Entity::Enum
