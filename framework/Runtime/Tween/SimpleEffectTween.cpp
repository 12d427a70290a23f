/*
 * Holds the part that show and hide tweens share: a subclass builds the bare tween and this base
 * adds delay, ease and completion. Both public effects kill the kept tween, ask the subclass for a
 * new one, set it up and return it while also keeping it. OnEnable may start one of them, and
 * OnDisable kills the kept tween.
 */
#include "framework/Runtime/Tween/SimpleEffectTween.h"

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

namespace Brasko::Tween::Effect::Base {

const Data::EasePairTweenConfig& SimpleEffectTween::Preset() const {
    return Data::EasePairTweenConfigExtension::OrDefault(config);
}

void SimpleEffectTween::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("initMode", initMode);
    r.Field("disableMode", disableMode);
    r.Field("config", config);
    r.Field("sequenceMode", sequenceMode);
    r.Field("priority", priority);
}

void SimpleEffectTween::OnEnable() {
    if (initMode == InitModeType::EnableEffect)
        EnableEffect(true);
    else if (initMode == InitModeType::DisableEffect)
        DisableEffect(true);
}

void SimpleEffectTween::OnDisable() {
    _tween.Kill();
}

::Tween::Tween SimpleEffectTween::EnableEffect(bool resetOnStart) {
    // The kill must come before the subclass call, because the subclass may set a start state at
    // once, as the fade does with alpha 0, and a running tween would write over it.
    _tween.Kill();
    const Data::EasePairTweenConfig& preset = Preset();
    // Presentation eases go without the preset's overshoot.
    _tween = Internal_EnableEffect(resetOnStart);
    _tween.SetDelay(preset.delayA).SetEase(preset.easeA);
    return _tween;
}

::Tween::Tween SimpleEffectTween::DisableEffect(bool resetOnStart) {
    _tween.Kill();
    const Data::EasePairTweenConfig& preset = Preset();
    _tween = Internal_DisableEffect(resetOnStart);
    _tween.SetDelay(preset.delayB).SetEase(preset.easeB);
    // Only hiding attaches a completion step here; with mode None the object stays active after it
    // has been hidden.
    if (disableMode == DisableModeType::Disable)
        _tween.OnComplete(Engine::BindLambda(
            this, [](SimpleEffectTween* self) { self->GetGameObject()->SetActive(false); }));
    else if (disableMode == DisableModeType::Destroy)
        _tween.OnComplete(Engine::BindLambda(
            this, [](SimpleEffectTween* self) { Engine::Destroy(self->GetGameObject()); }));
    return _tween;
}

} // namespace Brasko::Tween::Effect::Base
