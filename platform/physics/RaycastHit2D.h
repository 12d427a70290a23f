#pragma once

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"

namespace Engine::Physics {

class Collider2D;

/// What a ray query hit: the collider, where, how far along the ray and the surface's outward normal.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    /// The hit point in the collider plane (world x and y).
    Vector2 point;
    /// The hit point in the world; for flat rays its z is the collider object's z.
    Vector3 worldPoint;
    /// The surface normal at the hit; zero for a ray across the plane (GetRayIntersection) and
    /// -direction for a ray that starts inside the collider.
    Vector2 normal;
    /// Distance from the ray's origin, in world units.
    float distance = 0.0f;
};

} // namespace Engine::Physics
