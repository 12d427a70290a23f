/*
 * Computes a rectangle's size and pivot position from its parent, anchors and offsets, without
 * keeping any state.
 */
#include "platform/ui/RectLayout.h"

namespace Engine::UI {

Vector2 RectLayout::ReferencePoint(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    Vector2 min{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vector2 max{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    return {min.x + (max.x - min.x) * pivot.x, min.y + (max.y - min.y) * pivot.y};
}

RectLayoutResult RectLayout::Compute(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax,
                                     Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
    // The size delta adds to the anchor span: anchors 0.25 and 0.75 in a parent 200 wide, with a
    // delta of -20, give 80.
    Vector2 size{(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
                 (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
    RectLayoutResult result;
    result.localPosition = ReferencePoint(parent, anchorMin, anchorMax, pivot) + anchoredPosition;
    // The rectangle is relative to its pivot, so a width of 80 with pivot 0.5 starts at -40.
    result.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    return result;
}

} // namespace Engine::UI
