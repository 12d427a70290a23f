#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/timeline/ITimeControl.h"
#include "platform/tween/ShakeRandomnessMode.h"
#include "platform/tween/Tween.h"

namespace Tovrin::Module::Timeline {

/// Shakes the main camera for a control clip's span: an endless shake advanced only while the timeline
/// evaluates the clip. At the stop the camera is put back where it stood before the shake, as the
/// puzzle's own shake leaves it.
class TimelineCameraShake : public Engine::Behaviour, public Engine::Timeline::ITimeControl {
public:
    void SetTime(double time) override;
    void OnControlTimeStart() override;
    void OnControlTimeStop() override;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 strength{1.0f, 1.0f, 1.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool snapping = false;
    ::Tween::ShakeRandomnessMode randomnessMode{};

private:
    ::Tween::Tween _tweener;
    Engine::Vector3 restPosition_{};
};

} // namespace Tovrin::Module::Timeline
