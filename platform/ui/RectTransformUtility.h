#pragma once

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

/// Conversions between screen points (pixels, origin bottom left) and interface rectangles. The camera is
/// the canvas's camera; none for screen-space overlay canvases, whose world space is the screen.
class RectTransformUtility {
public:
    /// The screen point as a point in the rectangle's local space; false when the point's ray misses the
    /// rectangle's plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    /// The screen point as a world point on the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

} // namespace Engine::UI
