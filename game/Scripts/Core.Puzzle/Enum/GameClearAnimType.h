#pragma once

namespace Tovrin::Core::Puzzle::Enum {

/// Parts of a level's clear celebration, as bit flags (0 = none).
enum class GameClearAnimType : int {
    None = 0,
    Camera = 1,
    ShowOff = 2,
    ClearBelt = 4,
};

constexpr GameClearAnimType operator|(GameClearAnimType a, GameClearAnimType b) {
    return static_cast<GameClearAnimType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(GameClearAnimType set, GameClearAnimType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

} // namespace Tovrin::Core::Puzzle::Enum
