#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"
#include "platform/tween/ShakeRandomnessMode.h"

namespace Brasko::Effect {

/// Shakes the scene's main camera on request. The shake is not kept: it ends by itself, back at rest.
class CameraShakeEffect : public Engine::Behaviour {
public:
    /// Does nothing without a main camera.
    void DoShake();
    /// The settings of a new component.
    void Reset();

    void Reflect(Engine::Reflector& r) override;

    float duration = 1.0f;
    float strength = 1.0f;
    int vibrato = 30;
    float randomness = 90.0f;
    bool fadeOut = true;
    ::Tween::ShakeRandomnessMode randomnessMode = ::Tween::ShakeRandomnessMode::Full;

private:
    Engine::Ref<Engine::Camera> cam;
};

} // namespace Brasko::Effect
