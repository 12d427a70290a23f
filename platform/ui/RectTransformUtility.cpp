/*
 * Turns a screen point into a ray, meets it with the plane of a rectangle, and expresses the hit
 * in that rectangle's local space. The three rectangle queries build on each other, from world
 * point to local point to containment, and a failure at the plane passes up as false.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners); // also places the rectangle when it has not been placed yet
    // Without a camera, world x and y equal the screen's, so the ray runs straight along the depth
    // axis.
    Vector3 origin{screenPoint.x, screenPoint.y, -1.0f};
    Vector3 direction = Vector3::Forward();
    if (camera)
        camera->ScreenPointToRay(screenPoint, origin, direction);
    Vector3 normal = rect.Forward();
    float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero below.
    if (std::abs(facing) < 1e-6f)
        return false;
    // The distance is signed and a negative one is accepted, so the plane may also lie behind the
    // ray's origin.
    float distance = Vector3::Dot(rect.Position() - origin, normal) / facing;
    worldPoint = origin + direction * distance;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
        return false;
    localPoint = rect.InverseTransformPoint(world).ToVector2();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local))
        return false;
    Rect r = rect.GetRect();
    // Points exactly on an edge count as inside.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera ? camera->WorldToScreenPoint(worldPoint).ToVector2() : worldPoint.ToVector2();
}

} // namespace Engine::UI
