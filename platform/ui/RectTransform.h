#pragma once

#include <optional>

#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Transform.h"

namespace Engine::UI {

/// The transform of interface objects: a rectangle placed by anchors in its parent's rectangle (see
/// RectLayout). Changing the rectangle re-places the children at once; moving the object through the
/// plain transform moves its anchored position by the same amount. In content a rectangle is placed by
/// "anchoredPosition": the layout replaces the x and y of "position" (its z stays).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 v);
    /// Sets the size along one axis, keeping the anchors (so sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// The rectangle in local space, around the pivot.
    Rect GetRect() const;
    /// The parent's rectangle in the parent's space; empty at the origin for a root.
    Rect ParentRect() const;
    /// Corners in local space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    /// The same corners in world space.
    void GetWorldCorners(Vector3 corners[4]) const;

    /// Places the object from its anchors now (and its rectangle-children after it).
    void ApplyLayout();

    void Reflect(Reflector& r) override;
    void CopyPoseFrom(const Transform& other) override;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

protected:
    void OnParentChanged() override;

private:
    Vector2 ReferencePoint() const;
    // Folds a move made through the plain transform into the anchored position.
    void Sync() const;
    void EnsurePlaced() const;
    void ApplyChildren();
    template <class F> void ChangeShape(F change);

    mutable std::optional<Vector2> placed_; // the local position the layout last wrote
};

} // namespace Engine::UI
