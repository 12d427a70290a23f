/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Value
 * changes from callers, drags and key steps go through Set, which clamps, stores, redraws and then
 * raises the event. Pointer input is turned from a screen point into a fraction of the track and
 * then into a value. A press on the handle records a grip offset, which later drags subtract.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine::UI {

ENGINE_REGISTER(Slider);

namespace {

const Camera* EventCameraOf(const GameObject* o) {
    Canvas* canvas = o->GetComponentInParent<Canvas>(true);
    return canvas ? canvas->EventCamera() : nullptr;
}

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

float Slider::ClampValue(float v) const {
    v = Mathf::Clamp(v, minValue, maxValue);
    if (wholeNumbers)
        v = Mathf::Round(v);
    return v;
}

// The fields are public and may be written without a setter, so the value is clamped again on
// reading.
float Slider::Value() const {
    return ClampValue(value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

// The value is stored and drawn before the event goes out, so a listener reads the new state, and
// one that sets the same value again raises no further event. The visuals are refreshed even when
// the value is unchanged, since a new limit can move the handle.
void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    bool changed = next != value;
    value = next;
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Invoke(next);
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue))
        return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(v)));
}

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
}

// Setting the stored value again applies the new limit: with the maximum lowered from 10 to 5, a
// value of 8 becomes 5 and the event is raised.
void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Set(value, true);
}

void Slider::SetDirection(Direction d) {
    direction = d;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        // Anchors are fractions of the parent. At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1
        // when reversed; across the axis it keeps the full 0 to 1.
        Vector2 lo{0, 0}, hi{1, 1};
        if (Reversed())
            (axis == 0 ? lo.x : lo.y) = 1.0f - t;
        else
            (axis == 0 ? hi.x : hi.y) = t;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        float at = Reversed() ? 1.0f - t : t;
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

RectTransform* Slider::TrackRect() const {
    if (RectTransform* h = handleRect.Get())
        if (auto* parent = dynamic_cast<RectTransform*>(h->Parent()))
            return parent;
    if (RectTransform* f = fillRect.Get())
        if (auto* parent = dynamic_cast<RectTransform*>(f->Parent()))
            return parent;
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = TrackRect();
    Vector2 local;
    if (!track || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                      *track, e.position, EventCameraOf(GetGameObject()), local))
        return;
    Rect r = track->GetRect();
    int axis = Axis();
    float size = Along(r.Size(), axis);
    if (size <= 0.0f)
        return;
    // With a track that starts at -50 and is 100 wide, a pointer at 25 and a grip offset of 5, t
    // is (25 - 5 + 50) / 100 = 0.7, or 0.3 when reversed. Positions past the ends are clamped in
    // SetNormalizedValue.
    float t = (Along(local, axis) - grabOffset_ - (axis == 0 ? r.XMin() : r.YMin())) / size;
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Selectable::OnPointerDown(e);
    // Clears the grip of an earlier press, which would otherwise shift a press on the bare track.
    grabOffset_ = 0.0f;
    const Camera* camera = EventCameraOf(GetGameObject());
    RectTransform* handle = handleRect.Get();
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, camera) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, camera, local)) {
        // Grabbed on the handle: the value keeps still and follows the grip from here.
        grabOffset_ = Along(local - handle->GetRect().Center(), Axis());
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable())
        return;
    UpdateDrag(e);
}

float Slider::StepSize() const {
    return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
}

void Slider::OnMove(AxisEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    int sign = 0;
    if (Axis() == 0 && (e.moveDir == MoveDirection::Left || e.moveDir == MoveDirection::Right))
        sign = e.moveDir == MoveDirection::Right ? 1 : -1;
    if (Axis() == 1 && (e.moveDir == MoveDirection::Up || e.moveDir == MoveDirection::Down))
        sign = e.moveDir == MoveDirection::Up ? 1 : -1;
    // Along the slider the keys step the value; across it they navigate.
    if (sign == 0) {
        Selectable::OnMove(e);
        return;
    }
    // On a right-to-left slider the right key lowers the value. At either end the step is clamped
    // away, and the key still does not navigate.
    if (Reversed())
        sign = -sign;
    SetValue(Value() + static_cast<float>(sign) * StepSize());
}

void Slider::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("fillRect", fillRect);
    r.Field("handleRect", handleRect);
    r.Field("direction", direction);
    r.Field("minValue", minValue);
    r.Field("maxValue", maxValue);
    r.Field("wholeNumbers", wholeNumbers);
    r.Field("value", value);
    r.Field("onValueChanged", onValueChanged);
    r.Method("SetValue", &Slider::SetValue);
    r.Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
    r.Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

} // namespace Engine::UI
