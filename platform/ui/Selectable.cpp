/*
 * Tracks hover, press and selection for one UI element, turns them into a single state and shows
 * that state as a tint. Pointer and selection events set or clear one flag each, and
 * EvaluateAndTransition then derives the state and passes it to DoStateTransition. Enabled
 * elements sit in a shared list, which the directional search scans when a move event arrives. The
 * selection itself is held by the event system: code here asks it for a change, and OnSelect and
 * OnDeselect record the outcome.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(Selectable);

namespace {

// Function-local, so the list is built on first use, whatever order static objects are initialised
// in. The pointers are not owned: OnEnable adds an element and OnDisable removes it, so an element
// must be disabled before it is destroyed.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

// The point where a ray from the rectangle's centre in `direction` (local space) leaves it.
Vector3 EdgePoint(const RectTransform* rt, Vector3 direction) {
    if (!rt)
        return Vector3::Zero();
    Rect r = rt->GetRect();
    Vector2 d = direction.ToVector2();
    // Dividing by the larger component puts the point on the border: (0.6, 0.8) becomes (0.75, 1),
    // which in a 100 by 40 rectangle centred on the origin gives (37.5, 20), on the top edge. A
    // zero direction is left undivided and yields the centre.
    float m = std::max(std::abs(d.x), std::abs(d.y));
    if (m > 0.0f)
        d = d / m;
    Vector2 c = r.Center();
    return {c.x + r.width * 0.5f * d.x, c.y + r.height * 0.5f * d.y, 0.0f};
}

Vector3 WorldCenter(const Selectable& s) {
    if (auto* rt = dynamic_cast<const RectTransform*>(s.GetTransform())) {
        Vector2 c = rt->GetRect().Center();
        return rt->TransformPoint({c.x, c.y, 0.0f});
    }
    return s.GetTransform()->Position();
}

} // namespace

const std::vector<Selectable*>& Selectable::AllSelectables() {
    return Registry();
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    EventSystem* system = EventSystem::Current();
    // The object may already be the selected one when it is enabled, so the flag is read from the
    // event system instead of waiting for OnSelect.
    if (system && system->CurrentSelectedGameObject() == GetGameObject())
        hasSelection_ = true;
    isPointerDown_ = false;
    DoStateTransition(CurrentSelectionState(), true);
}

// Clears the flags so that a later enable does not start from an old hover or selection. Normal is
// passed directly because EvaluateAndTransition returns early for an element that is not active
// and enabled.
void Selectable::OnDisable() {
    std::erase(Registry(), this);
    isPointerInside_ = isPointerDown_ = hasSelection_ = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value)
        return;
    // The flag changes before the selection is dropped, so a transition raised by the deselection
    // already reads Disabled.
    interactable = value;
    EventSystem* system = EventSystem::Current();
    if (!interactable && system && system->CurrentSelectedGameObject() == GetGameObject())
        system->SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

// The order of the tests is the priority. An interactable element that is pressed, selected and
// hovered shows Pressed, then Selected after the release; Highlighted appears only while it is
// neither pressed nor selected.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (isPointerDown_)
        return SelectionState::Pressed;
    if (hasSelection_)
        return SelectionState::Selected;
    if (isPointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
    if (!IsActiveAndEnabled())
        return;
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool) {
    Graphic* g = targetGraphic.Get();
    if (transition != Transition::ColorTint || !g)
        return;
    Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Normal:
        c = colors.normalColor;
        break;
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    }
    g->SetTint(c * colors.colorMultiplier);
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    if (!system)
        return;
    system->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left)
        return;
    // Selecting comes before the press flag is set, so a transition sent from OnSelect may show
    // Selected first, and the evaluation below then ends on Pressed. With navigation mode None a
    // press does not select the element.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None && EventSystem::Current())
        EventSystem::Current()->SetSelectedGameObject(GetGameObject());
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left)
        return;
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

Selectable* Selectable::FindSelectable(Vector3 direction) const {
    Vector3 dir = direction.Normalized();
    const Transform* t = GetTransform();
    // EdgePoint works in local space, so the world direction is first turned by the inverse of
    // this element's rotation.
    Vector3 localDir = Quaternion::Inverse(t->Rotation()) * dir;
    Vector3 from = t->TransformPoint(EdgePoint(dynamic_cast<const RectTransform*>(t), localDir));
    float best = -std::numeric_limits<float>::infinity();
    Selectable* bestPick = nullptr;
    for (Selectable* s : Registry()) {
        if (s == this || !s->IsActiveAndEnabled() || !s->IsInteractable() ||
            s->navigation.mode == Navigation::Mode::None)
            continue;
        Vector3 toward = WorldCenter(*s) - from;
        float ahead = Vector3::Dot(dir, toward);
        if (ahead <= 0.0f)
            continue;
        // Closer and more in line scores higher: the projection over the squared distance.
        float score = ahead / toward.SqrMagnitude();
        // An element 100 units straight ahead scores 100 / 10000 = 0.01; one 50 ahead and 50 to
        // the side scores 50 / 5000 = 0.01 as well. On such a tie the strict comparison keeps the
        // one enabled earlier.
        if (score > best) {
            best = score;
            bestPick = s;
        }
    }
    return bestPick;
}

// An explicit target is returned as it is, even when null, with no search to replace it. Otherwise
// the mode is read as bits, and the search runs only if it contains the bit of the requested axis.
Selectable* Selectable::FindAlong(Vector3 localDirection, Navigation::Mode axis,
                                  const Ref<Selectable>& explicitTarget) const {
    if (navigation.mode == Navigation::Mode::Explicit)
        return explicitTarget.Get();
    int bits = static_cast<int>(navigation.mode) & static_cast<int>(Navigation::Mode::Automatic);
    if ((bits & static_cast<int>(axis)) == 0)
        return nullptr;
    // The side is relative to the element: if it is turned so that its right side faces up in the
    // world, a move to the right searches upwards.
    return FindSelectable(GetTransform()->Rotation() * localDirection);
}

Selectable* Selectable::FindSelectableOnLeft() const {
    return FindAlong(Vector3::Left(), Navigation::Mode::Horizontal, navigation.selectOnLeft);
}
Selectable* Selectable::FindSelectableOnRight() const {
    return FindAlong(Vector3::Right(), Navigation::Mode::Horizontal, navigation.selectOnRight);
}
Selectable* Selectable::FindSelectableOnUp() const {
    return FindAlong(Vector3::Up(), Navigation::Mode::Vertical, navigation.selectOnUp);
}
Selectable* Selectable::FindSelectableOnDown() const {
    return FindAlong(Vector3::Down(), Navigation::Mode::Vertical, navigation.selectOnDown);
}

// A null or inactive target leaves the selection where it is. The test matters for explicit
// targets, which skip the filters of FindSelectable.
void Selectable::Navigate(AxisEventData& e, Selectable* target) {
    if (target && target->IsActiveAndEnabled() && e.GetEventSystem())
        e.GetEventSystem()->SetSelectedGameObject(target->GetGameObject());
}

void Selectable::OnMove(AxisEventData& e) {
    switch (e.moveDir) {
    case MoveDirection::Left:
        Navigate(e, FindSelectableOnLeft());
        break;
    case MoveDirection::Right:
        Navigate(e, FindSelectableOnRight());
        break;
    case MoveDirection::Up:
        Navigate(e, FindSelectableOnUp());
        break;
    case MoveDirection::Down:
        Navigate(e, FindSelectableOnDown());
        break;
    case MoveDirection::None:
        break;
    }
}

void Navigation::Reflect(Reflector& r) {
    r.Field("mode", mode);
    r.Field("selectOnUp", selectOnUp);
    r.Field("selectOnDown", selectOnDown);
    r.Field("selectOnLeft", selectOnLeft);
    r.Field("selectOnRight", selectOnRight);
}

void ColorBlock::Reflect(Reflector& r) {
    r.Field("normalColor", normalColor);
    r.Field("highlightedColor", highlightedColor);
    r.Field("pressedColor", pressedColor);
    r.Field("selectedColor", selectedColor);
    r.Field("disabledColor", disabledColor);
    r.Field("colorMultiplier", colorMultiplier);
}

void Selectable::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("interactable", interactable);
    r.Field("transition", transition);
    r.Field("targetGraphic", targetGraphic);
    r.Field("colors", colors);
    r.Field("navigation", navigation);
}

} // namespace Engine::UI
