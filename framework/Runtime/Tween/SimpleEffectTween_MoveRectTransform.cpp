/*
 * Builds the slide tweens for a rectangle whose two end points are marker rectangles in the scene.
 * Both effects go through MoveTo and differ only in the marker they pass; the base then adds delay
 * and ease.
 */
#include "framework/Runtime/Tween/SimpleEffectTween_MoveRectTransform.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Tween::Effect {

ENGINE_REGISTER(SimpleEffectTween_MoveRectTransform);

void SimpleEffectTween_MoveRectTransform::Reflect(Engine::Reflector& r) {
    SimpleEffectTween::Reflect(r);
    r.Field("startPos", startPos);
    r.Field("endPos", endPos);
    r.Field("_rt", _rt);
}

::Tween::Tween
SimpleEffectTween_MoveRectTransform::MoveTo(const Engine::Ref<Engine::UI::RectTransform>& marker) {
    if (!_rt)
        _rt = GetComponent<Engine::UI::RectTransform>();
    // Without a marker there is nowhere to go: a dead tween, which the base and sequences pass over.
    if (!marker)
        return {};
    // The marker's position is read once, when the tween is built, and used as it stands with no
    // conversion between parents. Moving the marker later does not redirect a running tween.
    return ::Tween::AnchorPos(_rt.Get(), marker->AnchoredPosition(), Preset().duration);
}

::Tween::Tween SimpleEffectTween_MoveRectTransform::Internal_EnableEffect(bool) {
    return MoveTo(endPos);
}

::Tween::Tween SimpleEffectTween_MoveRectTransform::Internal_DisableEffect(bool) {
    return MoveTo(startPos);
}

} // namespace Brasko::Tween::Effect
