/*
 * Finds where a ray meets level rectangles of floor. Planes enter a shared list while enabled, and
 * Raycast walks that list, solving for each plane's height and then asking Covers whether the
 * meeting point lies on the rectangle. Heights and centres are read from the transform at each
 * call, so nothing has to be synced first.
 */
#include "platform/physics/GroundPlane.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine::Physics {

ENGINE_REGISTER(GroundPlane);

namespace {

// The planes in play, in enabling order; a plane leaves the list when it is disabled or destroyed.
std::vector<GroundPlane*>& Planes() {
    static std::vector<GroundPlane*> planes;
    return planes;
}

} // namespace

void GroundPlane::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("offset", offset);
    r.Field("size", size);
}

void GroundPlane::OnEnable() {
    Planes().push_back(this);
}

void GroundPlane::OnDisable() {
    auto& planes = Planes();
    planes.erase(std::remove(planes.begin(), planes.end(), this), planes.end());
}

float GroundPlane::Height() const {
    return GetTransform()->Position().y;
}

bool GroundPlane::Covers(Vector3 point) const {
    const Vector3 at = GetTransform()->Position();
    // The Vector2 fields' y runs along world z: an object at z 10 with offset.y 2 is centred at z
    // 12.
    const float cx = at.x + offset.x, cz = at.z + offset.y;
    return std::abs(point.x - cx) <= std::abs(size.x) / 2.0f &&
           std::abs(point.z - cz) <= std::abs(size.y) / 2.0f;
}

std::optional<GroundHit> GroundPlane::Raycast(Vector3 origin, Vector3 direction, float distance,
                                              LayerMask mask) {
    const float length = direction.Magnitude();
    if (!(length > 0.0f) || !(distance >= 0.0f))
        return std::nullopt;
    // With unit length, t below is a distance in world units, whatever length the caller passed.
    const Vector3 dir = direction / length;
    if (dir.y == 0.0f)
        return std::nullopt;
    std::optional<GroundHit> best;
    for (GroundPlane* plane : Planes()) {
        if (!mask.Contains(plane->GetGameObject()->Layer()))
            continue;
        // From y 10 with dir.y -0.5 down to height 0, t = -10 / -0.5 = 20.
        const float t = (plane->Height() - origin.y) / dir.y;
        // At equal distance the plane enabled first is kept.
        if (t < 0.0f || t > distance || (best && t >= best->distance))
            continue;
        const Vector3 at = origin + dir * t;
        if (plane->Covers(at))
            best = GroundHit{plane, at, t};
    }
    return best;
}

} // namespace Engine::Physics
