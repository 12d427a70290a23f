/*
 * Builds tweens for interface components from getter and setter pairs. Each tween starts from a
 * null check that returns an empty handle, then wraps the property's accessors with Guarded and
 * passes them to Make, which registers a value tween targeting that component. AnchorPosX and
 * AnchorPosY share AnchorAxis, and fading a graphic goes through ToAlpha instead, because its
 * alpha is part of a colour.
 */
#include "platform/ui/UiTweens.h"

#include <memory>

#include "platform/tween/GuardedProperty.h"
#include "platform/tween/ValueTweenCore.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Tween {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;

template <class T>
Tween Make(const Engine::Object* target, std::function<T()> get, std::function<void(T)> set, T end,
           float duration, bool snapping = false) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(get), std::move(set), end, duration);
    // Snapping is set on the core before Register takes it, so the tween is registered fully
    // configured.
    core->snapping = snapping;
    return Register(core).SetTarget(target);
}

// An axis of 0 means x; any other value means y.
Tween AnchorAxis(RectTransform* rt, int axis, float end, float duration, bool snapping) {
    if (!rt)
        return {};
    auto [get, set] = Guarded<float>(
        rt, [axis](RectTransform& r) { return axis == 0 ? r.AnchoredPosition().x : r.AnchoredPosition().y; },
        [axis](RectTransform& r, float v) {
            // Reads the whole position anew on each write and replaces one component, so tweens of
            // x and y can run together: at (10, 40), writing x = 25 stores (25, 40).
            Vector2 p = r.AnchoredPosition();
            (axis == 0 ? p.x : p.y) = v;
            r.SetAnchoredPosition(p);
        });
    return Make<float>(rt, get, set, end, duration, snapping);
}

} // namespace

Tween AnchorPos(RectTransform* rt, Vector2 end, float duration, bool snapping) {
    if (!rt)
        return {};
    auto [get, set] =
        Guarded<Vector2>(rt, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    return Make<Vector2>(rt, get, set, end, duration, snapping);
}

Tween AnchorPosX(RectTransform* rt, float end, float duration, bool snapping) {
    return AnchorAxis(rt, 0, end, duration, snapping);
}

Tween AnchorPosY(RectTransform* rt, float end, float duration, bool snapping) {
    return AnchorAxis(rt, 1, end, duration, snapping);
}

Tween SizeDelta(RectTransform* rt, Vector2 end, float duration, bool snapping) {
    if (!rt)
        return {};
    auto [get, set] = Guarded<Vector2>(rt, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    return Make<Vector2>(rt, get, set, end, duration, snapping);
}

Tween Fade(Engine::UI::CanvasGroup* group, float endAlpha, float duration) {
    if (!group)
        return {};
    auto [get, set] =
        Guarded<float>(group, &Engine::UI::CanvasGroup::Alpha, &Engine::UI::CanvasGroup::SetAlpha);
    return Make<float>(group, get, set, endAlpha, duration);
}

Tween Tint(Engine::UI::Graphic* graphic, Engine::Color end, float duration) {
    if (!graphic)
        return {};
    auto [get, set] =
        Guarded<Engine::Color>(graphic, &Engine::UI::Graphic::GetColor, &Engine::UI::Graphic::SetColor);
    return Make<Engine::Color>(graphic, get, set, end, duration);
}

Tween Fade(Engine::UI::Graphic* graphic, float endAlpha, float duration) {
    if (!graphic)
        return {};
    auto [get, set] =
        Guarded<Engine::Color>(graphic, &Engine::UI::Graphic::GetColor, &Engine::UI::Graphic::SetColor);
    // This tween does not pass through Make, which sets the target for the others, so the target
    // is set here.
    return ToAlpha(get, set, endAlpha, duration).SetTarget(graphic);
}

} // namespace Tween
