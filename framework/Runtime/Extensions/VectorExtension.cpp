/*
 * Converts, clamps, compares and classifies engine vectors through small scalar helpers that are
 * applied to each component. Float-to-integer conversions all pass through Mathf::SaturatingInt,
 * and the angle conversion relies on DirectionExtension for its reference direction. Nothing here
 * keeps state.
 */
#include "framework/Runtime/Extensions/VectorExtension.h"

#include <cmath>

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Random.h"

namespace Brasko::Extensions {

namespace {

// Compares instead of subtracting, since the difference of two distant ints can overflow.
int Compare(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int ClampInt(int v, int min, int max) {
    return v < min ? min : (v > max ? max : v);
}

// NaN fails both comparisons and comes back as NaN. The lower bound is tested first, so with min 5
// and max 2 a value of 3 gives 5.
float ClampFloat(float v, int min, int max) {
    const auto lo = static_cast<float>(min);
    const auto hi = static_cast<float>(max);
    return v < lo ? lo : (v > hi ? hi : v);
}

int Truncate(float v) {
    return Engine::Mathf::SaturatingInt(static_cast<double>(v));
}

// Nearest integer with an exact half to the even neighbour, in double precision (exact for floats).
int RoundHalfEven(float v) {
    // 2.5 gives 2 and 3.5 gives 4; nearbyint follows the current rounding mode, which is
    // half-to-even by default.
    return Engine::Mathf::SaturatingInt(std::nearbyint(static_cast<double>(v)));
}

int SignOf(int v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

} // namespace

// x counts only when the y values are equal: (5, 1) comes before (0, 2).
int VectorExtension::CompareTo(Engine::Vector2Int a, Engine::Vector2Int b) {
    const int byY = Compare(a.y, b.y);
    return byY != 0 ? byY : Compare(a.x, b.x);
}

Engine::Vector3 VectorExtension::Clamp(Engine::Vector3 v, int min, int max) {
    return {ClampFloat(v.x, min, max), ClampFloat(v.y, min, max), v.z};
}

Engine::Vector2Int VectorExtension::Clamp(Engine::Vector2Int v, int min, int max) {
    return {ClampInt(v.x, min, max), ClampInt(v.y, min, max)};
}

Engine::Vector2Int VectorExtension::ToVec2Int(const Engine::Vector3& v) {
    return {Truncate(v.x), Truncate(v.y)};
}

Engine::Vector2Int VectorExtension::ToVec2Int(const Engine::Vector2& v) {
    return {Truncate(v.x), Truncate(v.y)};
}

Engine::Vector2Int VectorExtension::ToVec2IntRound(const Engine::Vector3& v) {
    return {RoundHalfEven(v.x), RoundHalfEven(v.y)};
}

Engine::Vector2Int VectorExtension::ToVec2IntRound(const Engine::Vector2& v) {
    return {RoundHalfEven(v.x), RoundHalfEven(v.y)};
}

Engine::Vector2Int VectorExtension::Sign(const Engine::Vector2Int& v) {
    return {SignOf(v.x), SignOf(v.y)};
}

Engine::Vector3Int VectorExtension::ToVec3(const Engine::Vector2Int& v) {
    return {v.x, v.y, 0};
}

Engine::Vector3 VectorExtension::ToVec3(const Engine::Vector2& v) {
    return {v.x, v.y, 0.0f};
}

Engine::Vector2 VectorExtension::ToVec2(const Engine::Vector3& v) {
    return {v.x, v.y};
}

float VectorExtension::ToAngle(Engine::Vector2 dir) {
    return DirectionExtension::SignedAngle(DirectionExtension::RefVec, dir);
}

// Not the inverse of ToAngle, which works in degrees from another reference direction. A quarter
// turn, about 1.571, gives roughly (1, 0).
Engine::Vector2 VectorExtension::ToVector2(float angle) {
    return {std::sin(angle), std::cos(angle)};
}

Engine::Vector2 VectorExtension::ToCardinal(const Engine::Vector2& v, float minMagnitude) {
    // The limit is compared with the squared length, so the default 0.01 stands for a length of
    // about 0.1: (0.05, 0) has 0.0025 and gives zero.
    if (v.x * v.x + v.y * v.y <= minMagnitude)
        return Engine::Vector2::Zero();
    const Engine::Vector2 axes[] = {Engine::Vector2::Up(), Engine::Vector2::Down(), Engine::Vector2::Left(),
                                    Engine::Vector2::Right()};
    Engine::Vector2 best = axes[0];
    float bestDot = Engine::Vector2::Dot(v, best);
    for (int i = 1; i < 4; ++i) {
        const float dot = Engine::Vector2::Dot(v, axes[i]);
        // Strictly greater, so the earlier axis keeps a tie: (1, 1) scores 1 for both up and right
        // and stays up, while (-1, -1) gives down before left.
        if (dot > bestDot) {
            best = axes[i];
            bestDot = dot;
        }
    }
    return best;
}

float VectorExtension::Random(const Engine::Vector2& range) {
    return Engine::Random::Range(range.x, range.y);
}

} // namespace Brasko::Extensions
