#pragma once

#include "platform/engine/Math/Vector2Int.h"

namespace Brasko::Extensions {

/// Random helpers over the engine's shared random source.
class Random {
public:
    Random() = delete;

    /// x and then y, each drawn uniformly from the integers minInclusive to maxInclusive, both included.
    static Engine::Vector2Int Vec2Int(int minInclusive, int maxInclusive);
};

} // namespace Brasko::Extensions
