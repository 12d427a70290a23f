#pragma once

namespace Tovrin::Core::Puzzle::Enum {

/// Whether the title's start button opens the house or the puzzle while this level is current.
enum class ReplayOption : int {
    StartFromDuredeHouse = 0,
    StartFromPuzzle = 1,
};

} // namespace Tovrin::Core::Puzzle::Enum
