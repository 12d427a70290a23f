/*
 * Projects a world point through the camera, if there is one, then flips y for the backend.
 */
#include "platform/render/RenderContext.h"

#include "platform/render/Camera.h"

namespace Engine {

Vector2 RenderContext::WorldToPixel(Vector3 world) const {
    if (!camera)
        return ScreenToPixel(world.ToVector2());
    Vector3 screen = camera->WorldToScreenPoint(world);
    return ScreenToPixel(screen.ToVector2());
}

} // namespace Engine
