/*
 * Supplies the arithmetic ValueTweenCore needs for each value type it animates, picked by overload
 * so that the template holds no code of its own per type. A step blends start and end with Lerp
 * and may pass the result through Snap. An incremental loop measures its change with Difference,
 * then moves the range on with Add, so Add(a, Difference(a, b)) has to give b.
 */
#pragma once

#include <cmath>

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"

namespace Tween {

/// How each value kind moves between two values; eased progress may leave 0..1 (Back, Elastic).
struct ValueLerp {
    // Progress is not clamped: from 10 to 20, an eased t of 1.1 gives 21.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static Engine::Vector2 Lerp(Engine::Vector2 a, Engine::Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
        return Engine::Vector3::LerpUnclamped(a, b, t);
    }
    static Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
        return Engine::Color::LerpUnclamped(a, b, t);
    }
    static Engine::Quaternion Lerp(Engine::Quaternion a, Engine::Quaternion b, float t) {
        return Engine::Quaternion::Slerp(a, b, t);
    }

    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
    static float Snap(float v) { return std::nearbyint(v); }
    static Engine::Vector2 Snap(Engine::Vector2 v) { return {Snap(v.x), Snap(v.y)}; }
    static Engine::Vector3 Snap(Engine::Vector3 v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }
    // Colours and rotations pass unchanged, so snapping has no effect on them.
    static Engine::Color Snap(Engine::Color c) { return c; }
    static Engine::Quaternion Snap(Engine::Quaternion q) { return q; }

    /// end - start, for incremental loops.
    static float Difference(float a, float b) { return b - a; }
    static Engine::Vector2 Difference(Engine::Vector2 a, Engine::Vector2 b) { return {b.x - a.x, b.y - a.y}; }
    static Engine::Vector3 Difference(Engine::Vector3 a, Engine::Vector3 b) { return b - a; }
    static Engine::Color Difference(Engine::Color a, Engine::Color b) { return b - a; }
    static Engine::Quaternion Difference(Engine::Quaternion a, Engine::Quaternion b) {
        // The inverse stands on the right, so Add must put d on the left; quaternion products do
        // not commute.
        return b * Engine::Quaternion::Inverse(a);
    }
    static float Add(float a, float d) { return a + d; }
    static Engine::Vector2 Add(Engine::Vector2 a, Engine::Vector2 d) { return {a.x + d.x, a.y + d.y}; }
    static Engine::Vector3 Add(Engine::Vector3 a, Engine::Vector3 d) { return a + d; }
    static Engine::Color Add(Engine::Color a, Engine::Color d) { return a + d; }
    static Engine::Quaternion Add(Engine::Quaternion a, Engine::Quaternion d) { return d * a; }
};

} // namespace Tween
