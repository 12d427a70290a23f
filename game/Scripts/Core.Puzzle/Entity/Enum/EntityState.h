#pragma once

#include <string_view>

namespace Tovrin::Core::Puzzle::Entity::Enum {

/// An entity takes part in the rules while its state is Default or Activated; a broken one stays on the
/// board (its view shows the wreck) but is skipped by every query for enabled entities.
enum class EntityState : int {
    Broken = -1,
    Default = 0,
    Activated = 1,
};

/// The member name ("Broken", "Default", "Activated"); a value that is no member reads "Unknown".
std::string_view ToString(EntityState state);

} // namespace Tovrin::Core::Puzzle::Entity::Enum
