#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

namespace Engine::Physics {

class Collider2D;

/// Queries against the enabled 2D colliders of the loaded scenes. Every query first brings the colliders
/// in line with their transforms, so an object moved earlier in the frame is found where it is now.
/// Only colliders whose object's layer is in `mask` can be hit.
class Physics2D {
public:
    /// The nearest collider along the ray from `origin` in `direction` (any length but zero), at most
    /// `distance` away. A ray that starts inside a collider hits it at distance 0.
    static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance,
                                               LayerMask mask = LayerMask::Everything());
    /// A ray through the world that meets each collider in its own plane (z = its object's world z), as a
    /// camera's ray through the screen does: the nearest collider it passes through, at most `distance`
    /// along the ray. A ray parallel to the plane hits nothing.
    static std::optional<RaycastHit2D> GetRayIntersection(Vector3 origin, Vector3 direction, float distance,
                                                          LayerMask mask = LayerMask::Everything());
    /// A collider that holds the point; of several, the one nearest the viewer (the lowest world z), then
    /// the one enabled first. Null when none does. Valid for the current call only.
    static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = LayerMask::Everything());
    /// Every collider that holds the point, nearest the viewer first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = LayerMask::Everything());
};

} // namespace Engine::Physics
