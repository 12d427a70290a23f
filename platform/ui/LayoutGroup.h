#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"

namespace Engine::UI {

class RectTransform;

/// Space kept free inside a rectangle's edges.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    void Reflect(Reflector& r);
};

/// Where a block sits in the space it has: rows from the top, columns from the left.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

/// Base of the components that place their active rectangle-children. Layout is simple and runs as a
/// whole before each frame is drawn (and before pointer hits): first every size fitter from the deepest
/// object up, then every group from the top down; RebuildAll runs it at once. A group places each child
/// by its top-left corner (anchors at the parent's top-left) and keeps the child's own size unless the
/// group controls it.
class LayoutGroup : public Behaviour {
public:
    /// Lays out every enabled group and size fitter on an active object now.
    static void RebuildAll();

    /// The size that holds the children as placed, padding included.
    virtual Vector2 PreferredSize() const = 0;
    /// Places the children in this object's rectangle.
    virtual void Arrange() = 0;

    void Reflect(Reflector& r) override;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* OwnRect() const;
    /// The active children with rectangles, in sibling order.
    std::vector<RectTransform*> Children() const;
    /// Share of the free space left of (x) and above (y) the block: 0, 0.5 or 1.
    Vector2 AlignmentFactor() const;
    /// Places a child with its top-left corner at `topLeft` (from this rectangle's top-left, y down).
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
};

} // namespace Engine::UI
