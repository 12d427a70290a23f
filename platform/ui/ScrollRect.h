#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

/// A scroll view: moves its content rectangle inside the viewport (its own rectangle when none is set) by
/// pointer drags and the mouse wheel. After a drag the content glides on with its velocity, slowing by
/// `decelerationRate` per second; past an edge it either springs back (Elastic, over `elasticity`
/// seconds), stops at the edge (Clamped) or goes on (Unrestricted). The normalized position is (0, 0)
/// when the content's left and bottom edges show and (1, 1) for its right and top edges; content that
/// fits the viewport on an axis reads 0 there. onValueChanged carries the normalized position whenever
/// the content moved in a frame (or its position is set).
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rt) { content = rt; }
    /// The viewport, or this object's own rectangle when none is set.
    RectTransform* Viewport() const;
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool v) { horizontal = v; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool v) { vertical = v; }

    Vector2 NormalizedPosition() const;
    /// Moves the content so that it shows `value` (each axis 0..1 within its range; beyond it for
    /// Unrestricted and Elastic views); stops no motion on an axis that does not scroll.
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);

    /// Content units per second the content glides at.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    /// Stops the glide at once (an elastic return still runs).
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    /// The viewport's rectangle and the content's bounds, both in the viewport's local space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void Reflect(Reflector& r) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f; // the share of velocity kept after one second
    float scrollSensitivity = 1.0f;  // content units per wheel step
    Event<Vector2> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// How far the content must move (in viewport space) to bring its edges back to the view's.
    Vector2 EdgeOffset(Vector2 move) const;
    bool ToViewportPoint(const PointerEventData& e, Vector2& local) const;
    void MoveContentTo(Vector2 anchored);
    void NotifyIfMoved();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 dragStartCursor_;
    Vector2 dragStartContent_;
    Vector2 previousContent_;
    bool hasPrevious_ = false;
};

} // namespace Engine::UI
