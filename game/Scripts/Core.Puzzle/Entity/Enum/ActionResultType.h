#pragma once

#include <string_view>

namespace Tovrin::Core::Puzzle::Entity::Enum {

/// What one turn did. Push is 10, not 2: stored data and views rely on the number.
enum class ActionResultType : int {
    Failure = -1,
    Move = 0,
    Interact = 1,
    Push = 10,
};

/// The member name ("Failure", "Move", "Interact", "Push"); a value that is no member reads "Unknown".
std::string_view ToString(ActionResultType type);

} // namespace Tovrin::Core::Puzzle::Entity::Enum
