/*
 * Builds a looping two-step alpha sequence on a canvas group and keeps its handle, so that a new
 * blink or disabling the object ends the running one.
 */
#include "framework/Runtime/Effect/SimpleBlinkEffect.h"

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleBlinkEffect);

void SimpleBlinkEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("group", group);
    r.Field("config", config);
    r.Field("playOnStart", playOnStart);
    r.Field("loopCount", loopCount);
    r.Field("maxAlpha", maxAlpha);
    r.Field("minAlpha", minAlpha);
    r.Method("Blink", &SimpleBlinkEffect::Blink);
}

void SimpleBlinkEffect::OnEnable() {
    if (playOnStart)
        Blink();
}

void SimpleBlinkEffect::OnDisable() {
    seq.Kill();
}

::Tween::Sequence SimpleBlinkEffect::Blink() {
    // Switching on comes before the Kill: if it triggers OnEnable with playOnStart set, the nested
    // Blink's sequence is ended below and only this call's remains.
    GetGameObject()->SetActive(true);
    seq.Kill();
    if (!group)
        group = GetComponent<Engine::UI::CanvasGroup>();
    const Data::EasePairTweenConfig& preset = Data::EasePairTweenConfigExtension::OrDefault(config);
    // A duration of 1 gives two fades of 0.5, so one loop lasts the whole duration.
    const float half = preset.duration / 2.0f;
    seq = ::Tween::Sequence::Create();
    seq.Append(::Tween::Fade(group.Get(), minAlpha, half).SetEase(preset.easeA))
        .Append(::Tween::Fade(group.Get(), maxAlpha, half).SetEase(preset.easeB))
        .SetLoops(loopCount);
    return seq;
}

} // namespace Brasko::Effect
