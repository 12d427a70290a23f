#pragma once

namespace Tovrin::Core::Puzzle::Enum {

/// Where play goes after a level's clear.
enum class PostPuzzleAction : int {
    ToNextLevel = 0,
    ToDuredeHouse = 1,
    ToLevelSelect = 2,
};

} // namespace Tovrin::Core::Puzzle::Enum
