/*
 * A pair of ints with component-wise arithmetic and a std::hash specialization that lets it serve
 * as a key in unordered containers. Equality and the hash both use x and y, and must go on
 * agreeing if a field is added. The arithmetic is plain int, so callers must keep results within
 * its range.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "platform/engine/Math/Vector2.h"

namespace Engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Components beyond 2^24 in magnitude may be rounded, as a float has 24 bits of precision.
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2Int& operator-=(Vector2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace Engine

template <> struct std::hash<Engine::Vector2Int> {
    std::size_t operator()(const Engine::Vector2Int& v) const noexcept {
        // Packs x into the upper 32 bits and y into the lower 32. The unsigned cast stops sign
        // extension: y = -1 becomes 0xFFFFFFFF, where a plain widening would also flip the bits of
        // x.
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};
