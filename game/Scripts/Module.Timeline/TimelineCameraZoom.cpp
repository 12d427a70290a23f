/*
 * Tweens the main camera's orthographic size at a clip's start and back at its end, sharing the
 * camera and the size found between the two calls.
 */
#include "game/Scripts/Module.Timeline/TimelineCameraZoom.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTweens.h"

namespace Tovrin::Module::Timeline {

ENGINE_REGISTER(TimelineCameraZoom);

void TimelineCameraZoom::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("zoomAmount", zoomAmount);
    r.Field("zoomDuration", zoomDuration);
    r.Field("zoomEase", zoomEase);
    r.Field("dontEndWithClip", dontEndWithClip);
}

void TimelineCameraZoom::OnControlTimeStart() {
    cam = Engine::Camera::Main();
    Engine::Camera* camera = cam.Get();
    if (!camera)
        return;
    // Finishing the old zoom first keeps a midway size from being saved as the initial one.
    _tweener.Kill(true);
    initialZoom = camera->OrthographicSize();
    _tweener = ::Tween::OrthoSize(camera, zoomAmount, zoomDuration).SetEase(zoomEase);
}

void TimelineCameraZoom::OnControlTimeStop() {
    Engine::Camera* camera = cam.Get();
    if (dontEndWithClip || !camera)
        return;
    // With a size of 8 and a zoomAmount of 5, the start goes from 8 to 5 and this returns to 8.
    _tweener.Kill(true);
    _tweener = ::Tween::OrthoSize(camera, initialZoom, zoomDuration).SetEase(zoomEase);
}

} // namespace Tovrin::Module::Timeline
