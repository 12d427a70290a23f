/*
 * Runs a looping shake on the main camera while a clip plays. The start saves the rest position
 * and builds the tween, SetTime advances it, and the stop ends it and restores that position.
 */
#include "game/Scripts/Module.Timeline/TimelineCameraShake.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Module::Timeline {

ENGINE_REGISTER(TimelineCameraShake);

void TimelineCameraShake::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("strength", strength);
    r.Field("vibrato", vibrato);
    r.Field("randomness", randomness);
    r.Field("snapping", snapping);
    r.Field("randomnessMode", randomnessMode);
}

void TimelineCameraShake::OnControlTimeStart() {
    Engine::Camera* camera = Engine::Camera::Main();
    target = camera ? camera->GetTransform() : nullptr;
    Engine::Transform* t = target.Get();
    if (!t)
        return;
    // A restart during a shake must restore the camera first, or the shaken position would be
    // saved as the rest position.
    if (_tweener.IsActive()) {
        _tweener.Kill();
        t->SetLocalPosition(restPosition_);
    }
    restPosition_ = t->LocalPosition();
    ::Tween::ShakeSettings settings;
    settings.duration = 1.0f;
    settings.strength = strength;
    settings.vibrato = vibrato;
    settings.randomness = randomness;
    settings.snapping = snapping;
    // Without a fade, the strength stays even across the one-second loops.
    settings.fadeOut = false;
    settings.mode = randomnessMode;
    _tweener = ::Tween::ShakePosition(t, settings)
                   .SetUpdate(::Tween::UpdateType::Manual)
                   .SetLoops(-1, ::Tween::LoopType::Restart);
}

void TimelineCameraShake::SetTime(double) {
    // Steps by frame time and ignores the clip time passed in; the tween is manual, so it moves
    // only here.
    if (_tweener.IsActive())
        _tweener.ManualUpdate(Engine::Time::DeltaTime(), Engine::Time::UnscaledDeltaTime());
}

void TimelineCameraShake::OnControlTimeStop() {
    if (!_tweener.IsActive())
        return;
    _tweener.Kill(true);
    // Comes after the kill so that the rest position is the last one written.
    if (Engine::Transform* t = target.Get())
        t->SetLocalPosition(restPosition_);
}

} // namespace Tovrin::Module::Timeline
