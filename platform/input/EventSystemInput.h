#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Subscription.h"
#include "platform/input/InputActionReference.h"
#include "platform/ui/AxisEventData.h"

namespace Engine {

/// Steers the current event system from input actions, so keys and pads reach the interface as the
/// pointer does: a move value becomes navigation steps (one on entering a direction, then repeats while it
/// is held), submit and cancel go to the selected object. With nothing selected, the first step selects the
/// event system's first selected object instead of moving, so focus is never lost for good.
class EventSystemInput : public Behaviour {
public:
    InputActionReference move;
    InputActionReference submit;
    InputActionReference cancel;
    /// Seconds a direction is held before it repeats, and between repeats (unscaled time: a paused game
    /// still navigates its popups).
    float repeatDelay = 0.5f;
    float repeatRate = 0.15f;

    /// The navigation direction of a move value; None inside the dead zone. The stronger axis wins.
    static UI::MoveDirection DirectionOf(Vector2 value);

    void Reflect(Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Step(UI::MoveDirection direction);

    Subscription submitSub_, cancelSub_;
    UI::MoveDirection held_ = UI::MoveDirection::None;
    float heldFor_ = 0.0f;
    float nextRepeat_ = 0.0f;
};

} // namespace Engine
