/*
 * Three ints with component-wise sum and difference, which can be made from a Vector2Int and
 * turned into a float Vector3.
 */
#pragma once

#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2Int can be passed where a Vector3Int is expected and gets z = 0.
    constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}

    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

} // namespace Engine
