/*
 * Keeps two descriptions of a rectangle's place in step: the anchored position and the plain local
 * position of the base transform. The value in placed_ is what the layout last wrote, so a
 * difference from it means that somebody moved the object directly. Setters therefore fold such a
 * move in with Sync, change their value, and then write the local position again through
 * ApplyLayout. Sizes are not cached: GetRect works them out through the chain of parent rectangles
 * on each call.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectLayout.h"

namespace Engine::UI {

ENGINE_REGISTER(RectTransform);

Vector2 RectTransform::ReferencePoint() const {
    return RectLayout::ReferencePoint(ParentRect(), anchorMin, anchorMax, pivot);
}

Rect RectTransform::ParentRect() const {
    auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->GetRect() : Rect();
}

Rect RectTransform::GetRect() const {
    return RectLayout::Compute(ParentRect(), anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot).rect;
}

void RectTransform::Sync() const {
    Vector2 local = LocalPosition().ToVector2();
    // Before the first placement there is nothing to compare with, so the local position is not
    // taken for a move.
    if (placed_ && !(local == *placed_)) {
        auto* self = const_cast<RectTransform*>(this);
        self->anchoredPosition += local - *placed_;
        placed_ = local;
    }
}

void RectTransform::EnsurePlaced() const {
    // World corners depend on the ancestors' positions too, so unplaced parents are laid out
    // first. The climb ends at the first parent that is not a rectangle.
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent()))
        parent->EnsurePlaced();
    if (!placed_)
        const_cast<RectTransform*>(this)->ApplyLayout();
}

Vector2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition;
}

void RectTransform::ApplyLayout() {
    // Without this, a direct move made since the last layout would be overwritten below and lost.
    Sync();
    Vector2 p = ReferencePoint() + anchoredPosition;
    Vector3 local = LocalPosition();
    if (local.x != p.x || local.y != p.y)
        SetLocalPosition({p.x, p.y, local.z});
    placed_ = p;
}

void RectTransform::ApplyChildren() {
    for (int i = 0; i < ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            child->ApplyLayout();
            child->ApplyChildren();
        }
    }
}

// Runs a change that can alter this rectangle's size or origin. Direct moves of the children are
// folded in first, because ApplyChildren rewrites their local positions from the new shape.
template <class F> void RectTransform::ChangeShape(F change) {
    Sync();
    // Children keep their anchored positions; their places follow this rectangle's new shape.
    for (int i = 0; i < ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i)))
            child->Sync();
    change();
    ApplyLayout();
    ApplyChildren();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeShape([&] { anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeShape([&] { anchorMax = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta)
        return;
    ChangeShape([&] { sizeDelta = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    ChangeShape([&] { pivot = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    Vector2 d = sizeDelta;
    // The size is the anchor span plus sizeDelta, so the span is subtracted. With a parent 200
    // wide, anchors 0.25 and 0.75 and a wanted size of 150, the span is 100 and sizeDelta becomes
    // 50.
    if (axis == Axis::Horizontal)
        d.x = size - (anchorMax.x - anchorMin.x) * parent.width;
    else
        d.y = size - (anchorMax.y - anchorMin.y) * parent.height;
    SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = GetRect();
    corners[0] = {r.XMin(), r.YMin(), 0.0f};
    corners[1] = {r.XMin(), r.YMax(), 0.0f};
    corners[2] = {r.XMax(), r.YMax(), 0.0f};
    corners[3] = {r.XMax(), r.YMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    EnsurePlaced();
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i)
        corners[i] = TransformPoint(corners[i]);
}

void RectTransform::OnParentChanged() {
    // The object keeps where it is; its anchored position is re-measured from the new parent.
    anchoredPosition = LocalPosition().ToVector2() - ReferencePoint();
    placed_ = LocalPosition().ToVector2();
    // Stretched anchors take their size from the new parent, so the children may need new places.
    ApplyChildren();
}

void RectTransform::CopyPoseFrom(const Transform& other) {
    Transform::CopyPoseFrom(other);
    // The anchored position is derived again from the copied pose. Setting placed_ as well keeps
    // the next Sync from counting the copy as a move.
    anchoredPosition = LocalPosition().ToVector2() - ReferencePoint();
    placed_ = LocalPosition().ToVector2();
}

void RectTransform::Reflect(Reflector& r) {
    Transform::Reflect(r);
    r.Field("anchorMin", anchorMin);
    r.Field("anchorMax", anchorMax);
    r.Field("anchoredPosition", anchoredPosition);
    r.Field("sizeDelta", sizeDelta);
    r.Field("pivot", pivot);
    // Values just read are not a move. Forgetting the last placement lets the next layout place
    // the object from its anchored position.
    if (r.IsReading())
        placed_.reset();
}

} // namespace Engine::UI
