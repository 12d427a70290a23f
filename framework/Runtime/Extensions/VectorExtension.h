#pragma once

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Math/Vector3Int.h"

namespace Brasko::Extensions {

/// Conversions and small operations on the engine's vectors. Float-to-integer conversions never overflow:
/// NaN gives 0 and values beyond the int range saturate.
class VectorExtension {
public:
    VectorExtension() = delete;

    /// Orders by y first, then by x: -1, 0 or 1.
    static int CompareTo(Engine::Vector2Int a, Engine::Vector2Int b);
    /// x and y clamped into [min, max]; z unchanged.
    static Engine::Vector3 Clamp(Engine::Vector3 v, int min, int max);
    static Engine::Vector2Int Clamp(Engine::Vector2Int v, int min, int max);
    /// x and y truncated toward zero.
    static Engine::Vector2Int ToVec2Int(const Engine::Vector3& v);
    static Engine::Vector2Int ToVec2Int(const Engine::Vector2& v);
    /// x and y rounded to the nearest integer, an exact half to the even one.
    static Engine::Vector2Int ToVec2IntRound(const Engine::Vector3& v);
    static Engine::Vector2Int ToVec2IntRound(const Engine::Vector2& v);
    /// Each component as -1, 0 or 1.
    static Engine::Vector2Int Sign(const Engine::Vector2Int& v);
    static Engine::Vector3Int ToVec3(const Engine::Vector2Int& v);
    static Engine::Vector3 ToVec3(const Engine::Vector2& v);
    static Engine::Vector2 ToVec2(const Engine::Vector3& v);
    /// The signed angle in degrees from the grid's reference direction (-1, 0): 0 for left and for the zero
    /// vector, positive for vectors pointing down.
    static float ToAngle(Engine::Vector2 dir);
    /// (sin, cos) of an angle in radians, clockwise from up: 0 gives (0, 1).
    static Engine::Vector2 ToVector2(float angle);
    /// The axis (up, down, left or right) the vector points along most; (0, 0) when its squared length is
    /// at most minMagnitude. Ties go to up, then down, then left.
    static Engine::Vector2 ToCardinal(const Engine::Vector2& v, float minMagnitude = 0.01f);
    /// A number drawn uniformly from range.x to range.y.
    static float Random(const Engine::Vector2& range);
};

} // namespace Brasko::Extensions
