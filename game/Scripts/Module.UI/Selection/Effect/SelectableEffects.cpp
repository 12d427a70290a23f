/*
 * Implements the visual parts an element shows when it is selected or let go: toggling an object,
 * tinting, fading an outline and scaling. The tweening ones build a tween towards their select or
 * normal value and return it without storing it, so its lifetime is the caller's concern. The
 * activating one has no tween and acts in DoCallback. A missing target gives an empty tween or no
 * action.
 */
#include "game/Scripts/Module.UI/Selection/Effect/SelectableEffects.h"

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Module::UI::Selection::Effect {

ENGINE_REGISTER(SelectableEff_Activate);
ENGINE_REGISTER(SelectableEff_Color);
ENGINE_REGISTER(SelectableEff_Outline);
ENGINE_REGISTER(SelectableEff_Scale);
ENGINE_REGISTER(SelectableEff_AutoScroll);

void SelectableEff_Activate::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("target", target);
}

// Being active has no values in between, so this is a single step and not a tween.
void SelectableEff_Activate::DoCallback(bool isSelected) {
    if (auto* go = target.Get())
        go->SetActive(isSelected);
}

void SelectableEff_Color::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("img", img);
    r.Field("select", select);
    r.Field("normal", normal);
}

::Tween::Tween SelectableEff_Color::DoEffect(bool isSelected, float duration, ::Tween::Ease ease) {
    auto* graphic = img.Get();
    if (!graphic)
        return {};
    auto tween = ::Tween::Tint(graphic, isSelected ? select : normal, duration);
    tween.SetEase(ease);
    return tween;
}

void SelectableEff_Outline::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("outline", outline);
    r.Field("select", select);
    r.Field("normal", normal);
}

::Tween::Tween SelectableEff_Outline::DoEffect(bool isSelected, float duration, ::Tween::Ease ease) {
    auto* group = outline.Get();
    if (!group)
        return {};
    // The callbacks below copy this Ref instead of capturing a raw pointer, since they run after
    // this function has returned and the object may be gone by then.
    Engine::Ref<Engine::GameObject> object(group->GetGameObject());
    // An outline that is already inactive has nothing to fade out, so letting go returns an empty
    // tween.
    if (!isSelected && !object.Get()->ActiveSelf())
        return {};
    auto tween = ::Tween::Fade(group, isSelected ? select : normal, duration);
    tween.SetEase(ease);
    // The order matters for what is seen: the object must be active before the fade in begins, and
    // must stay active until the fade out is finished. Deactivating at the start would hide the
    // outline at once and lose the fade.
    if (isSelected)
        tween.OnStart([object] {
            if (auto* go = object.Get())
                go->SetActive(true);
        });
    else
        tween.OnComplete([object] {
            if (auto* go = object.Get())
                go->SetActive(false);
        });
    return tween;
}

void SelectableEff_Scale::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("target", target);
    r.Field("select", select);
    r.Field("normal", normal);
}

::Tween::Tween SelectableEff_Scale::DoEffect(bool isSelected, float duration, ::Tween::Ease ease) {
    auto* rt = target.Get();
    if (!rt)
        return {};
    // The targets are absolute sizes, not factors on the current one. With the defaults, selecting
    // goes to 1.2 and letting go returns to 1.0, so repeated or interrupted changes do not add up.
    auto tween = ::Tween::Scale(rt, isSelected ? select : normal, duration);
    tween.SetEase(ease);
    return tween;
}

void SelectableEff_AutoScroll::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("scrollRect", scrollRect);
    r.Field("target", target);
    r.Field("currControlScheme", currControlScheme);
    r.Field("tweenConfig", tweenConfig);
}

} // namespace Tovrin::Module::UI::Selection::Effect
