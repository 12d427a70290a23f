#pragma once

#include "platform/engine/Math/Vector2.h"

namespace Brasko::Extensions {

/// Rounding to a step: each component becomes the multiple of its step nearest to it, an exact half of a
/// step going to the even multiple (7.5 to a step of 5 gives 10, 12.5 gives 10).
class MathfExtension {
public:
    MathfExtension() = delete;

    static float RoundTo(float value, float roundTo = 1.0f);
    static Engine::Vector2 RoundTo(Engine::Vector2 value, float roundTo = 1.0f);
    static Engine::Vector2 RoundTo(Engine::Vector2 value, Engine::Vector2 roundTo);
};

} // namespace Brasko::Extensions
