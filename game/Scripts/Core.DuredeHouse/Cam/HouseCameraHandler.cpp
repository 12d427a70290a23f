/*
 * Drives the camera's orthographic size and the position of the rig (`handle`) with tweens. Start
 * must run first: it settles the default zoom and position and builds the paused move tween that
 * DoMove later retargets. Zooms get a new tween each time, while `currDestination` records where
 * the rig is heading, not where it is.
 */
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraHandler.h"

#include <algorithm>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTweens.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::DuredeHouse::Cam {

ENGINE_REGISTER(HouseCameraHandler);

void HouseCameraHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("cam", cam);
    r.Field("zoomLimit", zoomLimit);
    r.Field("zoomTweenConfig", zoomTweenConfig);
    r.Field("defaultZoom", defaultZoom);
    r.Field("prevZoom", prevZoom);
    r.Field("initZoomDict", initZoomDict);
    r.Field("handle", handle);
    r.Field("movementTolerance", movementTolerance);
    r.Field("limitX", limitX);
    r.Field("limitY", limitY);
    r.Field("limitZ", limitZ);
    r.Field("moveTweenConfig", moveTweenConfig);
    r.Field("defaultPos", defaultPos);
    r.Field("currDestination", currDestination);
    r.Method("DoZoomPrev", &HouseCameraHandler::DoZoomPrev);
    r.Method("DoZoomDefault", &HouseCameraHandler::DoZoomDefault);
    r.Method("DoMoveDefault", &HouseCameraHandler::DoMoveDefault);
}

void HouseCameraHandler::Start() {
    if (cam) {
        cam->transparencySortMode = Engine::TransparencySortMode::Orthographic;
        defaultZoom = cam->OrthographicSize();
        // Without a matching entry the camera's own size stays the default. A mask of 12 overlaps
        // platform 8 and matches, a mask of 4 does not.
        for (const auto& [mask, zoom] : initZoomDict) {
            if ((mask & BuildPlatform) != 0) {
                defaultZoom = zoom;
                break;
            }
        }
        cam->SetOrthographicSize(defaultZoom);
    }
    prevZoom = defaultZoom;
    if (!handle)
        return;
    defaultPos = currDestination = handle->Position();
    const float duration = moveTweenConfig ? moveTweenConfig->duration : 0.0f;
    // Starts out aimed at the spot where the rig already stands. Auto-kill is off because a
    // finished tween must survive to be restarted; duration, ease and delay are read from the
    // config only here.
    _moveTweener = ::Tween::Move(handle.Get(), defaultPos, duration)
                       .SetEase(moveTweenConfig ? moveTweenConfig->ease : ::Tween::Ease::Linear)
                       .SetDelay(moveTweenConfig ? moveTweenConfig->delay : 0.0f)
                       .SetAutoKill(false)
                       .SetLink(handle->GetGameObject())
                       .Pause();
}

void HouseCameraHandler::OnDestroy() {
    // With auto-kill off, this tween has to be ended by hand.
    _moveTweener.Kill();
}

::Tween::Tween HouseCameraHandler::DoZoom(float amount) {
    if (!cam)
        return {};
    // The limit's x must not exceed its y, as std::clamp is undefined otherwise. With limits 2 to
    // 8, a request for 8.5 becomes 8.
    const float a = std::clamp(amount, zoomLimit.x, zoomLimit.y);
    const float current = cam->OrthographicSize();
    if (Engine::Mathf::Approximately(a, current))
        return {};
    // A smaller size means zooming in, and the config holds a separate ease for each direction.
    const ::Tween::Ease ease =
        zoomTweenConfig ? zoomTweenConfig->GetEase(a < current) : ::Tween::Ease::Linear;
    // Two running zoom tweens would both write the camera's size, so the old one goes first.
    _zoomTweener.Kill();
    _zoomTweener = ::Tween::OrthoSize(cam.Get(), a, zoomTweenConfig ? zoomTweenConfig->duration : 0.0f)
                       .SetEase(ease)
                       .SetDelay(zoomTweenConfig ? zoomTweenConfig->delayA : 0.0f)
                       .SetLink(cam->GetGameObject());
    return _zoomTweener;
}

Engine::Vector3 HouseCameraHandler::ClampPos(Engine::Vector3 p) const {
    return {std::clamp(p.x, limitX.x, limitX.y), std::clamp(p.y, limitY.x, limitY.y),
            std::clamp(p.z, limitZ.x, limitZ.y)};
}

::Tween::Tween HouseCameraHandler::DoMove(Engine::Vector3 newPos) {
    const Engine::Vector3 q = ClampPos(newPos);
    // Compared with the destination, not the present position, so repeating a request during a
    // move does not restart it. With limit 100 and the rig bound for 100, a request for 130 clamps
    // to 100 and is dropped.
    if (Engine::Vector3::Distance(currDestination, q) <= movementTolerance)
        return {};
    currDestination = q;
    // The new end has to be set before the restart, which then plays towards it.
    _moveTweener.ChangeEndValue(q, -1.0f, true);
    _moveTweener.Restart(true);
    return _moveTweener;
}

void HouseCameraHandler::DoForceMove(Engine::Vector3 newPos) {
    // Kept in step so that later moves count from the new place.
    currDestination = newPos;
    if (handle)
        handle->SetPosition(newPos);
}

} // namespace Tovrin::Core::DuredeHouse::Cam
