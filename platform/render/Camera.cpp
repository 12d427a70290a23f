/*
 * Converts points between world, viewport and screen space for orthographic and perspective views,
 * and keeps the list of enabled cameras. World and screen points meet in viewport space: each
 * direct conversion chains two smaller ones. The visible half height at a point's depth drives the
 * projection, and Aspect derives the half width from it. Depth in front of the camera travels
 * through as z, which is what lets a screen point be turned back into a world point.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Screen.h"

namespace Engine {

ENGINE_REGISTER(Camera);

namespace {

// Pointers here are not owned. OnEnable adds a camera and OnDisable must take it out again, or the
// list would keep pointing at a destroyed one.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

// Returns a fresh list, so a caller may enable or disable cameras while walking it. The stable
// sort leaves cameras of equal depth in the order they were enabled.
std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : EnabledCameras())
        if (c->IsActiveAndEnabled())
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::Main() {
    for (Camera* c : AllCameras())
        if (c->GetGameObject()->CompareTag("MainCamera"))
            return c;
    return nullptr;
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

// A viewport without height gives 1, which avoids a division by zero.
float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = GetTransform();
    // Undoes the camera's position and rotation only; the transform's scale plays no part in the
    // view.
    Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    float halfH = orthographicSize;
    if (!orthographic) {
        // Keeps the divisor away from zero for points level with the camera. A point behind it
        // keeps its negative z, which turns halfH negative and mirrors x and y, so callers should
        // look at z before using them.
        float d = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
        halfH = d * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    }
    float halfW = halfH * Aspect();
    // With an orthographic size of 5 the view is 10 units high, so a point 2.5 above the axis
    // lands at 2.5 / 10 + 0.5 = 0.75.
    return {local.x / (2.0f * halfW) + 0.5f, local.y / (2.0f * halfH) + 0.5f, local.z};
}

// Inverts WorldToViewportPoint, taking viewport.z as the depth. In perspective the view shrinks to
// a point at z 0, so every x and y there gives the camera's own position.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float halfH =
        orthographic ? orthographicSize : viewport.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * Aspect();
    Vector3 local{(viewport.x - 0.5f) * 2.0f * halfW, (viewport.y - 0.5f) * 2.0f * halfH, viewport.z};
    const Transform* t = GetTransform();
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

// An empty viewport divides by 1 instead of 0, so the result stays finite.
Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    float w = r.width > 0.0f ? r.width : 1.0f;
    float h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Takes the direction from two points one unit of depth apart, which serves both projections:
// orthographic rays run parallel to the forward axis, perspective rays spread from the camera.
void Camera::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
    origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Vector3 far = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
    direction = (far - origin).Normalized();
}

TransparencySortMode Camera::EffectiveSortMode() const {
    if (transparencySortMode != TransparencySortMode::Default)
        return transparencySortMode;
    return orthographic ? TransparencySortMode::Orthographic : TransparencySortMode::Perspective;
}

float Camera::SortDepth(Vector3 world) const {
    const Transform* t = GetTransform();
    // EffectiveSortMode has already replaced Default, so the last branch handles Orthographic:
    // depth along the forward axis, where moving sideways changes nothing. Perspective uses the
    // straight distance instead, and CustomAxis ignores the camera's position.
    switch (EffectiveSortMode()) {
    case TransparencySortMode::CustomAxis:
        return Vector3::Dot(world, transparencySortAxis);
    case TransparencySortMode::Perspective:
        return Vector3::Distance(world, t->Position());
    default:
        return Vector3::Dot(world - t->Position(), t->Forward());
    }
}

void Camera::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("orthographic", orthographic);
    r.Field("orthographicSize", orthographicSize);
    r.Field("fieldOfView", fieldOfView);
    r.Field("nearClipPlane", nearClipPlane);
    r.Field("farClipPlane", farClipPlane);
    r.Field("depth", depth);
    r.Field("rect", rect);
    r.Field("clearFlags", clearFlags);
    r.Field("backgroundColor", backgroundColor);
    r.Field("cullingMask", cullingMask);
    r.Field("transparencySortMode", transparencySortMode);
    r.Field("transparencySortAxis", transparencySortAxis);
}

} // namespace Engine
