/*
 * Copies the component's settings into a shake of the main camera's position, started through
 * DoShake, which is also reflected as a method so it can be reached by name.
 */
#include "framework/Runtime/Effect/CameraShakeEffect.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Brasko::Effect {

ENGINE_REGISTER(CameraShakeEffect);

void CameraShakeEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("duration", duration);
    r.Field("strength", strength);
    r.Field("vibrato", vibrato);
    r.Field("randomness", randomness);
    r.Field("fadeOut", fadeOut);
    r.Field("randomnessMode", randomnessMode);
    r.Method("DoShake", &CameraShakeEffect::DoShake);
}

// These values repeat the member initialisers in the header; change both together.
void CameraShakeEffect::Reset() {
    duration = 1.0f;
    strength = 1.0f;
    vibrato = 30;
    randomness = 90.0f;
    fadeOut = true;
    randomnessMode = ::Tween::ShakeRandomnessMode::Full;
}

void CameraShakeEffect::DoShake() {
    // Looked up on each call, so a change of main camera is followed.
    cam = Engine::Camera::Main();
    if (!cam)
        return;
    ::Tween::ShakeSettings settings;
    settings.duration = duration;
    // One number drives all three axes: 0.5 becomes {0.5, 0.5, 0.5}.
    settings.strength = {strength, strength, strength};
    settings.vibrato = vibrato;
    settings.randomness = randomness;
    settings.fadeOut = fadeOut;
    settings.mode = randomnessMode;
    ::Tween::ShakePosition(cam->GetTransform(), settings);
}

} // namespace Brasko::Effect
