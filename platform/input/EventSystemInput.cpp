/*
 * Feeds the event system in two ways: submit and cancel arrive through subscriptions made on
 * enable, while move is polled in each Update. The polled value is reduced to one direction; a
 * change of direction steps at once and restarts the repeat timer, and an unchanged one steps when
 * the timer falls due.
 */
#include "platform/input/EventSystemInput.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/CallbackContext.h"
#include "platform/input/InputAction.h"
#include "platform/ui/EventSystem.h"

namespace Engine {

ENGINE_REGISTER(EventSystemInput);

using UI::MoveDirection;

void EventSystemInput::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("move", move);
    r.Field("submit", submit);
    r.Field("cancel", cancel);
    r.Field("repeatDelay", repeatDelay);
    r.Field("repeatRate", repeatRate);
}

MoveDirection EventSystemInput::DirectionOf(Vector2 value) {
    constexpr float DeadZone = 0.5f;
    if (std::fabs(value.x) < DeadZone && std::fabs(value.y) < DeadZone)
        return MoveDirection::None;
    // A tie goes to the horizontal axis: (0.7, 0.7) is Right, while (0.2, -0.8) is Down.
    if (std::fabs(value.x) >= std::fabs(value.y))
        return value.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return value.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

void EventSystemInput::OnEnable() {
    // Forgetting the old direction makes one that is still held count as newly entered in the next
    // Update.
    held_ = MoveDirection::None;
    if (auto* action = move.Action())
        action->Enable();
    if (auto* action = submit.Action()) {
        action->Enable();
        submitSub_ = action->Performed().Add(*this, [](const CallbackContext&) {
            if (auto* system = UI::EventSystem::Current())
                system->Submit();
        });
    }
    if (auto* action = cancel.Action()) {
        action->Enable();
        cancelSub_ = action->Performed().Add(*this, [](const CallbackContext&) {
            if (auto* system = UI::EventSystem::Current())
                system->Cancel();
        });
    }
}

// Only the subscriptions end here; the actions stay enabled.
void EventSystemInput::OnDisable() {
    submitSub_.Reset();
    cancelSub_.Reset();
}

void EventSystemInput::Step(MoveDirection direction) {
    auto* system = UI::EventSystem::Current();
    if (!system)
        return;
    GameObject* selected = system->CurrentSelectedGameObject();
    if (!selected || !selected->ActiveInHierarchy()) {
        if (GameObject* first = system->FirstSelectedGameObject(); first && first->ActiveInHierarchy())
            system->SetSelectedGameObject(first);
        return;
    }
    system->Move(direction);
}

void EventSystemInput::Update() {
    auto* action = move.Action();
    const MoveDirection now = action ? DirectionOf(action->ReadValue<Vector2>()) : MoveDirection::None;
    if (now != held_) {
        held_ = now;
        heldFor_ = 0.0f;
        nextRepeat_ = repeatDelay;
        if (now != MoveDirection::None)
            Step(now);
        return;
    }
    if (now == MoveDirection::None)
        return;
    heldFor_ += Time::UnscaledDeltaTime();
    if (heldFor_ >= nextRepeat_) {
        // Adding to the due time rather than to heldFor_ stops frame length from stretching the
        // spacing: the defaults fall due at 0.5, 0.65 and 0.8 seconds. With a rate of zero or less
        // the held time is added instead, so the gaps grow, at about 0.5, 1 and 2 seconds, rather
        // than stepping every frame.
        nextRepeat_ += repeatRate > 0.0f ? repeatRate : heldFor_;
        Step(now);
    }
}

} // namespace Engine
