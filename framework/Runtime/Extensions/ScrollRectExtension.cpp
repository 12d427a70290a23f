/*
 * Turns a point or item inside a scroll view's content into a normalized scroll position and
 * applies it, at once or through a tween. The item form reduces the item to its centre in content
 * coordinates and hands that to the point form, which does the arithmetic. The tweened forms
 * compute their target once, before the tween starts, so a later change of layout does not move
 * it.
 */
#include "framework/Runtime/Extensions/ScrollRectExtension.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Brasko::Extensions {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;

Vector2 ScrollRectExtension::CalculateFocusedScrollPosition(const ScrollRect* view, Vector2 focusPoint) {
    if (!view || !view->Content())
        return {0, 0};
    Vector2 n = view->NormalizedPosition();
    const RectTransform* content = view->Content();
    // The viewport is taken to be the content's direct parent; without a RectTransform there, no
    // visible size is known and the current position is kept.
    auto* viewport = dynamic_cast<const RectTransform*>(content->Parent());
    if (!viewport)
        return n;
    Engine::Rect c = content->GetRect();
    Engine::Rect v = viewport->GetRect();
    Engine::Vector3 scale = content->LocalScale();
    // Content larger than the viewport also keeps the divisor below positive. Content 1000 wide at
    // scale 1 in a viewport of 200, focused at 500, gives (500 - 100) / 800 = 0.5; a focus at 50
    // would give a negative value and is clamped to 0.
    if (view->Horizontal() && c.width * scale.x > v.width)
        n.x =
            std::clamp((focusPoint.x * scale.x - v.width * 0.5f) / (c.width * scale.x - v.width), 0.0f, 1.0f);
    if (c.height * scale.y > v.height && view->Vertical())
        n.y = std::clamp((focusPoint.y * scale.y - v.height * 0.5f) / (c.height * scale.y - v.height), 0.0f,
                         1.0f);
    return n;
}

Vector2 ScrollRectExtension::CalculateFocusedScrollPosition(const ScrollRect* view,
                                                            const RectTransform* item) {
    if (!view || !item || !view->Content())
        return {0, 0};
    const RectTransform* content = view->Content();
    Engine::Rect r = item->GetRect();
    // Going through world space lets the item sit at any depth below the content, with its own
    // scale or rotation.
    Engine::Vector3 world = item->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    Engine::Vector3 local = content->InverseTransformPoint(world);
    Engine::Rect c = content->GetRect();
    // Local coordinates start at the content's pivot, so the rectangle's corner is subtracted:
    // with c.x = -500, a local x of 100 becomes 600 from the left edge.
    return CalculateFocusedScrollPosition(view, Vector2{local.x - c.x, local.y - c.y});
}

void ScrollRectExtension::FocusAtPoint(ScrollRect* view, Vector2 focusPoint) {
    if (view)
        view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, focusPoint));
}

// A null item yields (0, 0), so the view then moves to the content's lower-left corner.
void ScrollRectExtension::FocusOnItem(ScrollRect* view, const RectTransform* item) {
    if (view)
        view->SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

::Tween::Tween ScrollRectExtension::DoScrollPosition(ScrollRect* view, Vector2 targetNormalizedPos,
                                                     float duration) {
    if (!view)
        return {};
    // The callbacks run after this call has returned, so they hold a Ref and test it before each
    // use instead of keeping the raw pointer.
    Engine::Ref<ScrollRect> ref(view);
    return ::Tween::To(
               [ref]() {
                   return ref ? ref->NormalizedPosition() : Vector2{0, 0};
               },
               [ref](Vector2 v) {
                   if (ref)
                       ref->SetNormalizedPosition(v);
               },
               targetNormalizedPos, duration)
        .SetLink(view->GetGameObject());
}

::Tween::Tween ScrollRectExtension::DoFocusAtPoint(ScrollRect* view, Vector2 focusPoint, float duration) {
    if (!view)
        return {};
    return DoScrollPosition(view, CalculateFocusedScrollPosition(view, focusPoint), duration);
}

::Tween::Tween ScrollRectExtension::DoFocusOnItem(ScrollRect* view, const RectTransform* item,
                                                  float duration) {
    if (!view)
        return {};
    return DoScrollPosition(view, CalculateFocusedScrollPosition(view, item), duration);
}

} // namespace Brasko::Extensions
