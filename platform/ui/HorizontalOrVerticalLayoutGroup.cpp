/*
 * Measures and places children in a line for both directions, with vertical_ choosing which axis
 * runs along it. PreferredSize adds up sizes along the line and takes the largest across; Arrange
 * aligns the line by that total, then moves a cursor from child to child.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto children = Children();
    float along = 0.0f, across = 0.0f;
    for (RectTransform* child : children) {
        Vector2 size = child->GetRect().Size();
        along += vertical_ ? size.y : size.x;
        across = std::max(across, vertical_ ? size.x : size.y);
    }
    // The check matters because size() is unsigned: on an empty list, size() - 1 would wrap to a
    // huge number of gaps.
    if (!children.empty())
        along += spacing * static_cast<float>(children.size() - 1);
    Vector2 pad{static_cast<float>(padding.Horizontal()), static_cast<float>(padding.Vertical())};
    return vertical_ ? Vector2{across, along} + pad : Vector2{along, across} + pad;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* own = OwnRect();
    if (!own)
        return;
    Vector2 inner = own->GetRect().Size() -
                    Vector2{static_cast<float>(padding.Horizontal()), static_cast<float>(padding.Vertical())};
    Vector2 align = AlignmentFactor();
    Vector2 block = PreferredSize() -
                    Vector2{static_cast<float>(padding.Horizontal()), static_cast<float>(padding.Vertical())};
    // Stretching across changes no child's size along the axis, so the block's length stays.
    float start = vertical_ ? (inner.y - block.y) * align.y : (inner.x - block.x) * align.x;
    // With 300 of inner width, children of 50 and 70 and a spacing of 10, the block is 130; a
    // factor of 0.5 starts the first child at 85 and the second at 145.
    float cursor = start;
    for (RectTransform* child : Children()) {
        Vector2 size = child->GetRect().Size();
        // A stretched child fills the inner width, so its cross-axis alignment offset below
        // becomes zero.
        if (vertical_ && childControlWidth)
            size.x = inner.x;
        if (!vertical_ && childControlHeight)
            size.y = inner.y;
        Vector2 topLeft;
        if (vertical_)
            topLeft = {padding.left + (inner.x - size.x) * align.x, padding.top + cursor};
        else
            topLeft = {padding.left + cursor, padding.top + (inner.y - size.y) * align.y};
        Place(*child, topLeft, size);
        cursor += (vertical_ ? size.y : size.x) + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Reflect(Reflector& r) {
    LayoutGroup::Reflect(r);
    r.Field("spacing", spacing);
    r.Field("childControlWidth", childControlWidth);
    r.Field("childControlHeight", childControlHeight);
}

} // namespace Engine::UI
