#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/timeline/ITimeControl.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Tovrin::Module::Timeline {

/// Zooms the main camera to `zoomAmount` when a control clip starts and back to the size it found when
/// the clip ends (unless `dontEndWithClip`). The zooms run on their own time, so one can outlast a short
/// clip; a new start or the stop first snaps a zoom still under way to its end.
class TimelineCameraZoom : public Engine::Behaviour, public Engine::Timeline::ITimeControl {
public:
    void SetTime(double) override {}
    void OnControlTimeStart() override;
    void OnControlTimeStop() override;

    void Reflect(Engine::Reflector& r) override;

    float zoomAmount = 5.0f;
    float zoomDuration = 0.5f;
    ::Tween::Ease zoomEase = ::Tween::Ease::OutQuad;
    bool dontEndWithClip = false;
    Engine::Ref<Engine::Camera> cam;
    float initialZoom = 0.0f;

private:
    ::Tween::Tween _tweener;
};

} // namespace Tovrin::Module::Timeline
