#include "framework/Runtime/Extensions/DirectionExtension.h"

#include <cmath>

namespace Brasko::Extensions {

using Data::Direction;

float DirectionExtension::SignedAngle(Engine::Vector2 from, Engine::Vector2 to) {
    // Kept as separate single-precision steps: the result must not depend on how the compiler would
    // like to combine them.
    const float toSqr = to.x * to.x + to.y * to.y;
    const float fromSqr = from.x * from.x + from.y * from.y;
    const float d = std::sqrt(toSqr * fromSqr);
    float unsignedAngle = 0.0f;
    if (!(d < 1e-15f)) {
        float c = (from.x * to.x + from.y * to.y) / d;
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        const float arc = static_cast<float>(std::acos(static_cast<double>(c)));
        unsignedAngle = arc * 57.29578f;
    }
    const float cross = from.x * to.y - from.y * to.x;
    return cross >= 0.0f ? unsignedAngle : -unsignedAngle;
}

Direction DirectionExtension::AngleToDirection(float a) {
    // The order of the tests decides the diagonals; NaN fails every comparison and ends as Up.
    if (a >= -45.0f && a <= 45.0f)
        return Direction::Left;
    if (a >= -45.0f && a <= 135.0f)
        return Direction::Down;
    if (a >= -45.0f)
        return Direction::Right;
    if (a <= -135.0f)
        return Direction::Right;
    return Direction::Up;
}

Direction DirectionExtension::ToDirection(Engine::Vector2 vector) {
    return AngleToDirection(SignedAngle(RefVec, vector));
}

Direction DirectionExtension::ToDirection(Engine::Vector2Int vector) {
    return ToDirection(Engine::Vector2{static_cast<float>(vector.x), static_cast<float>(vector.y)});
}

float DirectionExtension::ToAngle(Direction dir) {
    const Engine::Vector2Int step = ToVector(dir);
    return SignedAngle(RefVec, Engine::Vector2{static_cast<float>(step.x), static_cast<float>(step.y)});
}

Direction DirectionExtension::Abs(Direction dir) {
    const Engine::Vector2Int step = ToVector(dir);
    return ToDirection(Engine::Vector2Int{-step.x, -step.y});
}

} // namespace Brasko::Extensions
