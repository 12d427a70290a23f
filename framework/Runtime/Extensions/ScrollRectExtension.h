#pragma once

#include "platform/engine/Math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Engine::UI {
class RectTransform;
class ScrollRect;
} // namespace Engine::UI

namespace Brasko::Extensions {

/// Scrolls a scroll view so that a point of its content, or an item, sits in the middle of the viewport.
/// A normalized position of (0, 0) shows the content's left and bottom edges, (1, 1) its right and top.
class ScrollRectExtension {
public:
    ScrollRectExtension() = delete;

    /// The normalized position that centres `focusPoint` (content units from the content's lower-left
    /// corner); an axis that does not scroll, or whose content fits, keeps its current value.
    static Engine::Vector2 CalculateFocusedScrollPosition(const Engine::UI::ScrollRect* view,
                                                          Engine::Vector2 focusPoint);
    /// The same for the centre of `item`; (0, 0) when the view or the item is missing.
    static Engine::Vector2 CalculateFocusedScrollPosition(const Engine::UI::ScrollRect* view,
                                                          const Engine::UI::RectTransform* item);
    static void FocusAtPoint(Engine::UI::ScrollRect* view, Engine::Vector2 focusPoint);
    static void FocusOnItem(Engine::UI::ScrollRect* view, const Engine::UI::RectTransform* item);
    /// A tween of the normalized position, tied to the view's object; inactive when the view is missing.
    static ::Tween::Tween DoScrollPosition(Engine::UI::ScrollRect* view, Engine::Vector2 targetNormalizedPos,
                                           float duration);
    static ::Tween::Tween DoFocusAtPoint(Engine::UI::ScrollRect* view, Engine::Vector2 focusPoint,
                                         float duration);
    static ::Tween::Tween DoFocusOnItem(Engine::UI::ScrollRect* view, const Engine::UI::RectTransform* item,
                                        float duration);
};

} // namespace Brasko::Extensions
