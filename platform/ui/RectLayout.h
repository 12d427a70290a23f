#pragma once

#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"

namespace Engine::UI {

/// Where a rectangle sits inside its parent's rectangle.
struct RectLayoutResult {
    Vector2 localPosition; // the pivot, in the parent's space
    Rect rect;             // the rectangle around its own pivot
};

/// The anchor arithmetic of interface rectangles, free of objects so that it can be checked on its own.
/// The anchors are fractions of the parent rectangle; the size is the anchors' span plus sizeDelta; the
/// pivot lands at the anchors' reference point (lerped by the pivot) plus the anchored position.
class RectLayout {
public:
    static RectLayoutResult Compute(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax,
                                    Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot);
    /// The point in the parent's space from which the anchored position is measured.
    static Vector2 ReferencePoint(const Rect& parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot);
};

} // namespace Engine::UI
