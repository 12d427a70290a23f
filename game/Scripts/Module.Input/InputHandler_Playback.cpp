/*
 * Brings three kinds of input together in Move, which records the direction and passes it to the
 * playback controller. OnMove just stores the stick vector; Update reads it each frame and uses
 * the hold and repeat timers to decide when it becomes a move. OnTouch and OnJoystick call Move
 * straight from their events. The shared mobileControlMethod value decides both whether the pad is
 * shown and whether swipes count.
 */
#include "game/Scripts/Module.Input/InputHandler_Playback.h"

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touchscreen.h"

namespace Tovrin::Module::Input {

ENGINE_REGISTER(InputHandler_Playback);

using Brasko::Data::Direction;
using Brasko::Extensions::DirectionExtension;

void InputHandler_Playback::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("playback", playback);
    r.Field("mobileControlMethod", mobileControlMethod);
    r.Field("mobileController", mobileController);
    r.Field("touchSensitivity", touchSensitivity);
    r.Field("holdTimer", holdTimer);
    r.Field("repeatTimer", repeatTimer);
    r.Method("OnMove", &InputHandler_Playback::OnMove);
    r.Method("OnTouch", &InputHandler_Playback::OnTouch);
    r.Method("OnJoystick", &InputHandler_Playback::OnJoystick);
}

void InputHandler_Playback::OnEnable() {
    // The first push after enabling always moves at once.
    prevDir = Direction::None;
}

void InputHandler_Playback::Start() {
    if (!mobileControlMethod)
        return;
    methodSub_ = mobileControlMethod->AddListener(
        *this, [this](const int& value, const int&) { OnMobileControlMethodChanged(value); });
    // Applies the value the variable already holds, so the pad is shown or hidden correctly before
    // any change is reported.
    OnMobileControlMethodChanged(mobileControlMethod->Value());
}

void InputHandler_Playback::OnDestroy() {
    methodSub_.Reset();
}

void InputHandler_Playback::OnMove(Engine::CallbackContext context) {
    // The input configuration reports rest as a performed (0, 0), so a cancel carries nothing new.
    if (context.IsCanceled())
        return;
    rawMoveAmount = context.ReadValue<Engine::Vector2>();
}

// A swipe is judged once, on release, from the straight line between its first and last points.
// From (100, 100) to (106, 108) the delta is (6, 8) with length 10, which just meets the default
// sensitivity of 10.
void InputHandler_Playback::OnTouch(Engine::CallbackContext context) {
    if (!mobileControlMethod || mobileControlMethod->Value() == 0)
        return;
    // Read the screen each time rather than keeping a device pointer that a removal could leave dangling.
    Engine::Touchscreen* screen = Engine::InputSystem::CurrentTouchscreen();
    if (!screen)
        return;
    if (context.IsStarted()) {
        initTouchPos = screen->PrimaryTouchPosition();
    } else if (context.IsCanceled()) {
        touchDelta = screen->PrimaryTouchPosition() - initTouchPos;
        if (touchDelta.Magnitude() >= touchSensitivity)
            Move(DirectionExtension::ToDirection(touchDelta));
    }
}

void InputHandler_Playback::OnJoystick(int dirIndex) {
    // The range is checked before the cast, since dirIndex comes from scene data and can be any
    // integer.
    if (dirIndex < 0 || dirIndex > 3)
        return;
    Move(static_cast<Direction>(dirIndex));
}

// prevDir is recorded even when no controller takes the move. Swipes and the pad set it too: a
// left swipe while the stick is held right makes the next Update see a change and move right at
// once.
void InputHandler_Playback::Move(Direction dir) {
    prevDir = dir;
    if (auto* controller = playback.Get())
        controller->TryMove(dir);
}

void InputHandler_Playback::OnMobileControlMethodChanged(int value) {
    if (auto* pad = mobileController.Get())
        pad->SetActive(value == 0);
}

void InputHandler_Playback::Update() {
    // The negated test also treats a NaN length as rest. A push of (0.4, 0) is rest, while (0.5,
    // 0) counts.
    if (!(rawMoveAmount.Magnitude() >= 0.5f)) {
        holdTimer.Stop(true);
        repeatTimer.Stop(true);
        return;
    }
    const Direction dir = DirectionExtension::ToDirection(rawMoveAmount);
    // A fresh push and a change of direction are handled alike: move now and begin the hold delay
    // again. Stopping the repeat timer keeps the old direction's rhythm from carrying over to the
    // new one.
    if ((!repeatTimer.IsEnabled && !holdTimer.IsEnabled) || dir != prevDir) {
        holdTimer.Set(holdTimer.TargetTime);
        repeatTimer.Stop(true);
        Move(dir);
    }
    // The hold delay has run out, so the repeat timer takes over and paces the moves that follow.
    if (holdTimer.OnTime()) {
        holdTimer.Stop(true);
        repeatTimer.Set(repeatTimer.TargetTime);
        Move(dir);
    }
    if (repeatTimer.OnTime()) {
        // The repeat timer has to stay enabled here: with neither timer enabled, the next frame
        // would take the held direction for a fresh push and wait out the hold delay again.
        repeatTimer.Clear(true);
        Move(dir);
    }
}

} // namespace Tovrin::Module::Input
