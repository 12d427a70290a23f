/*
 * Slides a rectangle between two fixed anchored positions, on call or when the object is enabled.
 * Awake finds the rectangle; EffectIn and EffectOut both go through Move, which takes duration,
 * ease and delay from the preset or its default.
 */
#include "framework/Runtime/Tween/SimpleMoveEffect_WithPos.h"

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Tween::Effect {

ENGINE_REGISTER(SimpleMoveEffect_WithPos);

void SimpleMoveEffect_WithPos::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("startPos", startPos);
    r.Field("endPos", endPos);
    r.Field("config", config);
    r.Field("autoStartMode", autoStartMode);
    // The void forms are registered for calls by name, where the returned tween has no use.
    r.Method("EffectInVoid", &SimpleMoveEffect_WithPos::EffectInVoid);
    r.Method("EffectOutVoid", &SimpleMoveEffect_WithPos::EffectOutVoid);
}

void SimpleMoveEffect_WithPos::Awake() {
    _rt = GetComponent<Engine::UI::RectTransform>();
}

void SimpleMoveEffect_WithPos::OnEnable() {
    Engine::UI::RectTransform* rt = _rt.Get();
    // Move starts from the present position, so the rectangle is first put at the opposite end.
    // With startPos (0, -100) and endPos (0, 0), In jumps to (0, -100), waits there for the delay
    // and then slides to (0, 0).
    if (autoStartMode == AutoStart::Out) {
        if (rt)
            rt->SetAnchoredPosition(endPos);
        EffectOut();
    } else if (autoStartMode == AutoStart::In) {
        if (rt)
            rt->SetAnchoredPosition(startPos);
        EffectIn();
    }
}

::Tween::Tween SimpleMoveEffect_WithPos::EffectIn() {
    return Move(endPos, true);
}

::Tween::Tween SimpleMoveEffect_WithPos::EffectOut() {
    return Move(startPos, false);
}

::Tween::Tween SimpleMoveEffect_WithPos::Move(Engine::Vector2 to, bool show) {
    if (!_rt)
        return {};
    const Data::EasePairTweenConfig& preset = Data::EasePairTweenConfigExtension::OrDefault(config);
    return ::Tween::AnchorPos(_rt.Get(), to, preset.duration)
        .SetEase(preset.GetEase(show))
        .SetDelay(show ? preset.delayA : preset.delayB);
}

} // namespace Brasko::Tween::Effect
