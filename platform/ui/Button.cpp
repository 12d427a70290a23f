/*
 * Sends left clicks and submits through one shared check to onClick, and times the short pressed
 * look after a submit. OnSubmit starts the countdown; Update runs it down and then has the state
 * evaluated again.
 */
#include "platform/ui/Button.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/PointerEventData.h"

namespace Engine::UI {

ENGINE_REGISTER(Button);

namespace {
constexpr float SubmitPressSeconds = 0.1f;
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left)
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because an onClick listener may have disabled the button.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    // A submit has no pointer release, so the pressed look shows for a moment.
    DoStateTransition(SelectionState::Pressed, false);
    pressedShowing_ = SubmitPressSeconds;
}

void Button::Update() {
    if (pressedShowing_ <= 0.0f)
        return;
    // Unscaled time, so the look also ends while game time stands still.
    pressedShowing_ -= Time::UnscaledDeltaTime();
    if (pressedShowing_ <= 0.0f)
        EvaluateAndTransition();
}

void Button::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("onClick", onClick);
}

} // namespace Engine::UI
