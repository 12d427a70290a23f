#pragma once

#include <cstdint>

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

/// The engine's random source: one seedable generator for the run.
class Random {
public:
    static void InitState(std::uint32_t seed);
    /// A float in [min, max] (both ends possible).
    static float Range(float min, float max);
    /// An integer in [min, max): the upper bound is excluded; min when max <= min.
    static int Range(int min, int max);
    /// A float in [0, 1].
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

} // namespace Engine
