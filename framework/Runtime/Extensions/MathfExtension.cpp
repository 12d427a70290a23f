#include "framework/Runtime/Extensions/MathfExtension.h"

#include <cmath>

namespace Brasko::Extensions {

float MathfExtension::RoundTo(float value, float roundTo) {
    // The quotient is taken in single precision, as stored values expect; its rounding is exact in double.
    const float quotient = value / roundTo;
    const auto whole = static_cast<float>(std::nearbyint(static_cast<double>(quotient)));
    return whole * roundTo;
}

Engine::Vector2 MathfExtension::RoundTo(Engine::Vector2 value, float roundTo) {
    return {RoundTo(value.x, roundTo), RoundTo(value.y, roundTo)};
}

Engine::Vector2 MathfExtension::RoundTo(Engine::Vector2 value, Engine::Vector2 roundTo) {
    return {RoundTo(value.x, roundTo.x), RoundTo(value.y, roundTo.y)};
}

} // namespace Brasko::Extensions
