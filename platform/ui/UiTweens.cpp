#include "platform/ui/UiTweens.h"

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/tween/ValueTweenCore.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Tween {
namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::RectTransform;

template <class T>
Tween Make(const Engine::Object* target, std::function<T()> get, std::function<void(T)> set, T end, float duration,
           bool snapping = false) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(get), std::move(set), end, duration);
    core->snapping = snapping;
    return Register(core).SetTarget(target);
}

Tween AnchorAxis(RectTransform* rt, int axis, float end, float duration, bool snapping) {
    if (!rt)
        return {};
    Ref<RectTransform> r(rt);
    return Make<float>(
        rt, [r, axis] { return r ? (axis == 0 ? r->AnchoredPosition().x : r->AnchoredPosition().y) : 0.0f; },
        [r, axis](float v) {
            if (!r)
                return;
            Vector2 p = r->AnchoredPosition();
            (axis == 0 ? p.x : p.y) = v;
            r->SetAnchoredPosition(p);
        },
        end, duration, snapping);
}

} // namespace

Tween AnchorPos(RectTransform* rt, Vector2 end, float duration, bool snapping) {
    if (!rt)
        return {};
    Ref<RectTransform> r(rt);
    return Make<Vector2>(
        rt, [r] { return r ? r->AnchoredPosition() : Vector2{}; },
        [r](Vector2 v) {
            if (r)
                r->SetAnchoredPosition(v);
        },
        end, duration, snapping);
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
    Ref<RectTransform> r(rt);
    return Make<Vector2>(
        rt, [r] { return r ? r->SizeDelta() : Vector2{}; },
        [r](Vector2 v) {
            if (r)
                r->SetSizeDelta(v);
        },
        end, duration, snapping);
}

Tween Fade(Engine::UI::CanvasGroup* group, float endAlpha, float duration) {
    if (!group)
        return {};
    Ref<Engine::UI::CanvasGroup> g(group);
    return Make<float>(
        group, [g] { return g ? g->Alpha() : 0.0f; },
        [g](float a) {
            if (g)
                g->SetAlpha(a);
        },
        endAlpha, duration);
}

Tween Tint(Engine::UI::Graphic* graphic, Engine::Color end, float duration) {
    if (!graphic)
        return {};
    Ref<Engine::UI::Graphic> g(graphic);
    return Make<Engine::Color>(
        graphic, [g] { return g ? g->GetColor() : Engine::Color{}; },
        [g](Engine::Color c) {
            if (g)
                g->SetColor(c);
        },
        end, duration);
}

Tween Fade(Engine::UI::Graphic* graphic, float endAlpha, float duration) {
    if (!graphic)
        return {};
    Ref<Engine::UI::Graphic> g(graphic);
    return ToAlpha([g] { return g ? g->GetColor() : Engine::Color{}; },
                   [g](Engine::Color c) {
                       if (g)
                           g->SetColor(c);
                   },
                   endAlpha, duration)
        .SetTarget(graphic);
}

} // namespace Tween
