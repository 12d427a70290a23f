#pragma once

#include "platform/engine/Math/Vector2Int.h"

namespace Tovrin::Core::Puzzle::Entity {

/// The board's fixed size: 10 columns (x = 0..9) by 7 rows (y = 0..6), y growing upwards.
class PuzzleConfig {
public:
    PuzzleConfig() = delete;

    static constexpr int MapSizeX = 10;
    static constexpr int MapSizeY = 7;

    static constexpr bool IsInsideMap(Engine::Vector2Int coord) {
        return coord.x >= 0 && coord.x <= MapSizeX - 1 && coord.y >= 0 && coord.y < MapSizeY;
    }
};

} // namespace Tovrin::Core::Puzzle::Entity
