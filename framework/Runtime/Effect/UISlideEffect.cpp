/*
 * Show and Hide are the same slide with the markers swapped, both going through DoSlide. One
 * stored tween holds the current slide, which is completed before the next begins. The object is
 * switched on for either direction, and a finished hide switches it off again.
 */
#include "framework/Runtime/Effect/UISlideEffect.h"

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Effect {

ENGINE_REGISTER(UISlideEffect);

void UISlideEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("config", config);
    r.Field("showPos", showPos);
    r.Field("hidePos", hidePos);
    r.Field("showOnStart", showOnStart);
    r.Method("Show", &UISlideEffect::Show);
    r.Method("Hide", &UISlideEffect::Hide);
}

void UISlideEffect::Awake() {
    rt = GetComponent<Engine::UI::RectTransform>();
    const Engine::Ref<Engine::UI::RectTransform>& at = showOnStart ? showPos : hidePos;
    // Placing the rectangle before setting the active state means it is already at the right
    // marker when shown.
    if (rt && at)
        rt->SetAnchoredPosition(at->AnchoredPosition());
    GetGameObject()->SetActive(showOnStart);
}

void UISlideEffect::OnDestroy() {
    // Unlike DoSlide, this does not ask for completion, so a pending hide is not driven to its end
    // on an object being destroyed.
    tween.Kill();
}

::Tween::Tween UISlideEffect::Show() {
    return DoSlide(true, hidePos, showPos);
}

::Tween::Tween UISlideEffect::Hide() {
    return DoSlide(false, showPos, hidePos);
}

::Tween::Tween UISlideEffect::DoSlide(bool show, const Engine::Ref<Engine::UI::RectTransform>& initPos,
                                      const Engine::Ref<Engine::UI::RectTransform>& endPos) {
    // Completing a running hide runs its callback, which switches the object off. SetActive(true)
    // has to come after that, or the new slide would play on an inactive object.
    tween.Kill(true);
    GetGameObject()->SetActive(true);
    if (!rt || !initPos || !endPos)
        return {};
    // The jump to the starting marker makes each slide cover the full distance, even if the
    // rectangle was moved in the meantime.
    rt->SetAnchoredPosition(initPos->AnchoredPosition());
    const Data::EasePairTweenConfig& preset = Data::EasePairTweenConfigExtension::OrDefault(config);
    tween = ::Tween::AnchorPos(rt.Get(), endPos->AnchoredPosition(), preset.duration)
                .SetEase(preset.GetEase(show));
    // As authored: delay A, when set, is the delay of both directions.
    if (preset.delayA > 0.0f)
        tween.SetDelay(preset.delayA);
    // Only hiding gets the callback; a completed show leaves the object on.
    if (!show)
        tween.OnComplete(
            Engine::BindLambda(this, [](UISlideEffect* self) { self->GetGameObject()->SetActive(false); }));
    return tween;
}

} // namespace Brasko::Effect
