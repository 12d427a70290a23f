#pragma once

namespace Tovrin::Core::Puzzle::Enum {

/// The player figure's skin in a level.
enum class DuredeSkinType : int {
    Default = 0,
    Combat = 1,
    Lifeguard = 2,
};

} // namespace Tovrin::Core::Puzzle::Enum
