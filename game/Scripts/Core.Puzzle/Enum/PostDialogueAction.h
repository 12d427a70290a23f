#pragma once

namespace Tovrin::Core::Puzzle::Enum {

/// What the house does after a level's house dialogue.
enum class PostDialogueAction : int {
    None = 0,
    ToPuzzle = 1,
    ToLevelSelect = 2,
};

} // namespace Tovrin::Core::Puzzle::Enum
