/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position. Drag
 * and wheel handlers move it at once, while LateUpdate carries on the motion after release,
 * springs overstretched content back and raises the change event. EdgeOffset is the common measure
 * of how far the content has left the view's edge, and each movement type applies it differently.
 * Writes to the position go through MoveContentTo, which holds back the axes that are switched
 * off. previousContent_ serves both to detect changes and to measure the drag's speed, so it must
 * be updated after that measurement.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine::UI {

ENGINE_REGISTER(ScrollRect);

namespace {

// Returning a reference lets the per-axis loops assign to a component as well as read it.
float& Along(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Past an edge a drag moves the content less and less: the further it stretches, the harder it pulls.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    // The result grows with the stretch but stays below the view size: in a view of 100, a stretch
    // of 50 yields about 21.6 and one of 100 about 35.5.
    float pull = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return pull * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that arrives in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps a smooth time of zero from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // This polynomial stands in for exp(-x), and the result stays stable for long frames.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        // The two tests agree when the result has passed the target: started below and ended
        // above, or started above and ended at or below. Clearing the velocity stops it from
        // swinging on.
        result = target;
        velocity = 0.0f;
    }
    return result;
}

Vector2 Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2 Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

RectTransform* ScrollRect::Viewport() const {
    // With no viewport assigned, the object's own rectangle serves as the view.
    if (RectTransform* v = viewport.Get())
        return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    return v ? v->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v)
        return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // The corners are measured in the viewport's space, so that they compare directly with its
    // rectangle. Rotated content counts by its bounding box.
    Vector2 lo = v->InverseTransformPoint(corners[0]).ToVector2(), hi = lo;
    for (const Vector3& corner : corners) {
        Vector2 p = v->InverseTransformPoint(corner).ToVector2();
        lo = Min(lo, p);
        hi = Max(hi, p);
    }
    // Content smaller than the view counts as view-sized, placed by its pivot, so that it rests against
    // the edge its pivot names instead of floating freely.
    Rect view = ViewBounds();
    Vector2 size = hi - lo;
    Vector2 excess = view.Size() - size;
    Vector2 pivot = c->Pivot();
    // With a view 100 high, content 60 high and a pivot y of 1, the excess of 40 goes entirely
    // below, so the content rests against the top.
    if (excess.x > 0.0f) {
        lo.x -= excess.x * pivot.x;
        hi.x += excess.x * (1.0f - pivot.x);
    }
    if (excess.y > 0.0f) {
        lo.y -= excess.y * pivot.y;
        hi.y += excess.y * (1.0f - pivot.y);
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

// Returns the correction that closes the gap left after shifting the content by `move`; zero on an
// axis that has no gap or is switched off. With a view of 0..100 and content at 10..210 after the
// move, it is -10.
Vector2 ScrollRect::EdgeOffset(Vector2 move) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    Rect view = ViewBounds(), bounds = ContentBounds();
    const Vector2 viewMin{view.XMin(), view.YMin()}, viewMax{view.XMax(), view.YMax()};
    const Vector2 contentMin = Vector2{bounds.XMin(), bounds.YMin()} + move;
    const Vector2 contentMax = Vector2{bounds.XMax(), bounds.YMax()} + move;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        // ContentBounds is at least as large as the view, so a gap can open at one side at a time
        // and the order of the two tests does not matter.
        if (Along(contentMin, axis) > Along(viewMin, axis))
            Along(offset, axis) = Along(viewMin, axis) - Along(contentMin, axis);
        else if (Along(contentMax, axis) < Along(viewMax, axis))
            Along(offset, axis) = Along(viewMax, axis) - Along(contentMax, axis);
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect view = ViewBounds(), bounds = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float range = Along(bounds.Size(), axis) - Along(view.Size(), axis);
        float viewMin = axis == 0 ? view.XMin() : view.YMin();
        float contentMin = axis == 0 ? bounds.XMin() : bounds.YMin();
        // 0 means that the left or bottom edges meet, 1 the right or top ones. With a view of
        // 0..100 and content of -50..250 the range is 200 and the position 50 / 200 = 0.25.
        if (range > 0.0f)
            Along(result, axis) = (viewMin - contentMin) / range;
        else
            Along(result, axis) = viewMin > contentMin ? 1.0f : 0.0f;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    Rect view = ViewBounds(), bounds = ContentBounds();
    Vector2 anchored = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float range = Along(bounds.Size(), axis) - Along(view.Size(), axis);
        float viewMin = axis == 0 ? view.XMin() : view.YMin();
        float contentMin = axis == 0 ? bounds.XMin() : bounds.YMin();
        // This inverts NormalizedPosition: with that view and a range of 200, 0.25 asks for a
        // content minimum of -50. The content is then shifted by the difference from its present
        // minimum.
        float wantedMin = viewMin - Along(value, axis) * range;
        if (range > 0.0f)
            Along(anchored, axis) += wantedMin - contentMin;
    }
    // Values outside 0..1 would pull the content off the edge; clamped movement brings it back.
    if (movementType == MovementType::Clamped)
        anchored = anchored + EdgeOffset(anchored - c->AnchoredPosition());
    MoveContentTo(anchored);
    NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    // The other axis is given its current value, so it stays where it is.
    SetNormalizedPosition({v, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedPosition({NormalizedPosition().x, v});
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal)
        anchored.x = current.x;
    if (!vertical)
        anchored.y = current.y;
    // Skipping an unchanged position avoids placing the content again.
    if (!(anchored == current))
        c->SetAnchoredPosition(anchored);
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.Get();
    if (!c)
        return;
    Vector2 now = c->AnchoredPosition();
    if (hasPrevious_ && now == previousContent_)
        return;
    // The first call after enabling just records a starting point, so enabling raises no event.
    // The new position is stored before the event, so a listener that scrolls again is compared
    // with the up-to-date value.
    bool first = !hasPrevious_;
    previousContent_ = now;
    hasPrevious_ = true;
    if (!first)
        onValueChanged.Invoke(NormalizedPosition());
}

bool ScrollRect::ToViewportPoint(const PointerEventData& e, Vector2& local) const {
    RectTransform* v = Viewport();
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>(true);
    // A null camera makes the conversion treat world space as the screen.
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, camera, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !content.Get())
        return;
    // Measured from the press, so that the content keeps to the finger through the drag threshold.
    PointerEventData start = e;
    start.position = e.pressPosition;
    if (!ToViewportPoint(start, dragStartCursor_))
        return;
    // OnDrag measures from these two starting values. Clearing the velocity stops content that is
    // still gliding when it is caught.
    dragStartContent_ = content->AnchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vector2 cursor;
    if (!dragging_ || e.button != PointerButton::Left || !content.Get() || !ToViewportPoint(e, cursor))
        return;
    // The target is computed from the start of the drag rather than step by step, so clamping or
    // stretching does not build up an error against the cursor.
    Vector2 wanted = dragStartContent_ + (cursor - dragStartCursor_);
    Vector2 offset = EdgeOffset(wanted - content->AnchoredPosition());
    if (movementType == MovementType::Clamped) {
        wanted = wanted + offset;
    } else if (movementType == MovementType::Elastic) {
        // Adding the offset alone would stop at the edge; subtracting the damped offset leaves
        // some stretch. With a view of 100 and an offset of -100, the target changes by -100 +
        // 35.5 = -64.5, so the content stands 35.5 past the edge.
        Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0.0f)
                Along(wanted, axis) +=
                    Along(offset, axis) - RubberDelta(Along(offset, axis), Along(viewSize, axis));
    }
    MoveContentTo(wanted);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    // The velocity is left as it is, so that LateUpdate can carry on the movement.
    if (e.button == PointerButton::Left)
        dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c || !IsActiveAndEnabled())
        return;
    // A wheel turned up shows what lies above: the content moves down.
    Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    // A view that scrolls one way only takes the larger wheel axis for it.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 wanted = c->AnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be scrolled past the edge here, and LateUpdate springs it back. The
    // change event is also left to LateUpdate.
    if (movementType == MovementType::Clamped)
        wanted = wanted + EdgeOffset(wanted - c->AnchoredPosition());
    MoveContentTo(wanted);
}

void ScrollRect::OnEnable() {
    // The content may have moved while disabled; forgetting the old position keeps that from being
    // reported as scrolling.
    hasPrevious_ = false;
    NotifyIfMoved();
}

void ScrollRect::OnDisable() {
    // Ending the drag and its motion here keeps them from resuming when the object is enabled
    // again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c)
        return;
    // Bounds come from the content's size, which layout may not have set yet this frame.
    LayoutGroup::RebuildAll();
    float dt = Time::UnscaledDeltaTime();
    Vector2 position = c->AnchoredPosition();
    Vector2 offset = EdgeOffset({});
    // Content at rest inside its edges needs no work. A drag sets the position itself, so neither
    // spring nor inertia may act during one.
    if (!dragging_ && dt > 0.0f && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Along(velocity_, axis);
            if (movementType == MovementType::Elastic && Along(offset, axis) != 0.0f) {
                float& p = Along(position, axis);
                // The spring aims at the position where the gap is closed. It shares the gliding
                // velocity, so content that runs past an edge slows and returns without a jump.
                p = SmoothDamp(p, p + Along(offset, axis), v, elasticity, dt);
                if (std::abs(v) < 1.0f)
                    v = 0.0f;
            } else if (inertia) {
                // decelerationRate is the share of speed kept after one second; the power makes
                // this independent of the frame rate. At a rate of 0.25, half a second keeps 0.5
                // of the speed.
                v *= std::pow(decelerationRate, dt);
                // Decay alone never reaches zero, so anything slower than one unit per second
                // counts as stopped.
                if (std::abs(v) < 1.0f)
                    v = 0.0f;
                Along(position, axis) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        // Gliding can carry clamped content past its edge, so the new position is corrected before
        // it is written.
        if (movementType == MovementType::Clamped)
            position = position + EdgeOffset(position - c->AnchoredPosition());
        MoveContentTo(position);
    }
    if (dragging_ && inertia && dt > 0.0f && hasPrevious_) {
        // previousContent_ still holds the position last recorded, which is why this comes before
        // NotifyIfMoved.
        Vector2 measured = (c->AnchoredPosition() - previousContent_) / dt;
        // Blending evens out irregular pointer movement: a frame of 0.02 s takes over a fifth of
        // the difference, and from 0.1 s upward the measured speed replaces the old one.
        velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    if (!horizontal)
        velocity_.x = 0.0f;
    if (!vertical)
        velocity_.y = 0.0f;
    // Drag and wheel moves made since the last call are reported together here, as one event.
    NotifyIfMoved();
}

void ScrollRect::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("content", content);
    r.Field("viewport", viewport);
    r.Field("horizontal", horizontal);
    r.Field("vertical", vertical);
    r.Field("movementType", movementType);
    r.Field("elasticity", elasticity);
    r.Field("inertia", inertia);
    r.Field("decelerationRate", decelerationRate);
    r.Field("scrollSensitivity", scrollSensitivity);
    r.Field("onValueChanged", onValueChanged);
    r.Method("StopMovement", &ScrollRect::StopMovement);
    r.Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    r.Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

} // namespace Engine::UI
