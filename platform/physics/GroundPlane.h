#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/physics/LayerMask.h"

namespace Engine::Physics {

class GroundPlane;

/// Where a ray met a ground plane.
struct GroundHit {
    Ref<GroundPlane> plane;
    Vector3 point;
    /// Distance from the ray's origin, in world units.
    float distance = 0.0f;
};

/// A level rectangle of floor at its object's world height: `offset` is its centre and `size` its extent,
/// both in world x and z, moved by the object's position (not turned or scaled). The 2D colliders stand
/// upright in x-y planes, so a camera ray can meet a horizontal floor only here. It takes part while
/// enabled on an active object, on its object's layer.
class GroundPlane : public Behaviour {
public:
    /// The nearest plane in `mask` that the ray passes through, at most `distance` along it. A ray that
    /// runs level (or has no length) meets none; a plane behind the origin is not met.
    static std::optional<GroundHit> Raycast(Vector3 origin, Vector3 direction, float distance,
                                            LayerMask mask = LayerMask::Everything());

    /// The plane's height: its object's world y.
    float Height() const;
    /// Whether the world point's x and z lie on the rectangle.
    bool Covers(Vector3 point) const;

    void Reflect(Reflector& r) override;

    Vector2 offset;
    Vector2 size{1.0f, 1.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::Physics
