#pragma once

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

class Camera;
class RenderBackend;

/// What a drawing component gets: the backend, the camera being drawn (none for overlays) and the frame's
/// size; plus the step from the engine's screen points (origin bottom left) to backend pixels (top left).
struct RenderContext {
    RenderBackend& backend;
    const Camera* camera = nullptr;
    Vector2Int size;

    Vector2 ScreenToPixel(Vector2 screen) const { return {screen.x, static_cast<float>(size.y) - screen.y}; }
    /// Through the camera; the world point as a screen point when there is no camera.
    Vector2 WorldToPixel(Vector3 world) const;
};

} // namespace Engine
