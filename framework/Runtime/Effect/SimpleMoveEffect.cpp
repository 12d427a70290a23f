/*
 * Both directions run through MoveTo, which starts an anchored-position tween from wherever the
 * rectangle is and hands it to the caller. Awake must have run first, since it fetches the
 * rectangle that every move and placement uses.
 */
#include "framework/Runtime/Effect/SimpleMoveEffect.h"

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleMoveEffect);

void SimpleMoveEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("startPos", startPos);
    r.Field("endPos", endPos);
    r.Field("config", config);
    r.Field("autoStartMode", autoStartMode);
    r.Method("EffectIn", &SimpleMoveEffect::EffectIn);
    r.Method("EffectOut", &SimpleMoveEffect::EffectOut);
}

void SimpleMoveEffect::Awake() {
    _rt = GetComponent<Engine::UI::RectTransform>();
}

void SimpleMoveEffect::OnEnable() {
    // The rectangle is first put on the marker opposite the destination, so an automatic slide
    // covers the whole distance wherever the previous one left it. Called directly, EffectIn and
    // EffectOut skip this step and start from the current position.
    if (autoStartMode == AutoStart::Out) {
        Place(endPos);
        EffectOut();
    } else if (autoStartMode == AutoStart::In) {
        Place(startPos);
        EffectIn();
    }
}

void SimpleMoveEffect::Place(const Engine::Ref<Engine::UI::RectTransform>& marker) {
    if (_rt && marker)
        _rt->SetAnchoredPosition(marker->AnchoredPosition());
}

::Tween::Tween SimpleMoveEffect::EffectIn() {
    return MoveTo(endPos, true);
}

::Tween::Tween SimpleMoveEffect::EffectOut() {
    return MoveTo(startPos, false);
}

::Tween::Tween SimpleMoveEffect::MoveTo(const Engine::Ref<Engine::UI::RectTransform>& marker, bool show) {
    if (!_rt || !marker)
        return {};
    const Data::EasePairTweenConfig& preset = Data::EasePairTweenConfigExtension::OrDefault(config);
    // The flag picks the ease and the delay together: showing waits delayA, hiding waits delayB,
    // and the duration is shared.
    return ::Tween::AnchorPos(_rt.Get(), marker->AnchoredPosition(), preset.duration)
        .SetEase(preset.GetEase(show))
        .SetDelay(show ? preset.delayA : preset.delayB);
}

} // namespace Brasko::Effect
