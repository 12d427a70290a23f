#pragma once

#include "framework/Runtime/Data/Direction.h"
#include "framework/Runtime/Helper/Timer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/input/CallbackContext.h"
#include "platform/shared/Variable.h"

namespace Engine {
class GameObject;
}

namespace Tovrin::Core::Puzzle::Playback {
class PlaybackHandler;
}

namespace Tovrin::Module::Input {

/// Turns held directions (stick, d-pad, keys), swipes and the on-screen pad into grid moves for the level
/// controller, which decides whether each one is taken. A held direction moves at once, again after the
/// hold delay, then once per repeat interval.
class InputHandler_Playback : public Engine::Behaviour {
public:
    Engine::Ref<Core::Puzzle::Playback::PlaybackHandler> playback;
    Brasko::Data::Direction prevDir = Brasko::Data::Direction::None;
    /// 0: the on-screen pad carries the moves; anything else: swipes do.
    Shared::IntVariable* mobileControlMethod = nullptr;
    Engine::Ref<Engine::GameObject> mobileController;
    /// The shortest swipe, in screen pixels, that counts as a move.
    float touchSensitivity = 10.0f;
    Engine::Vector2 initTouchPos;
    Engine::Vector2 touchDelta;
    Engine::Vector2 rawMoveAmount;
    Brasko::Helper::Timer holdTimer;
    Brasko::Helper::Timer repeatTimer;

    void OnMove(Engine::CallbackContext context);
    void OnTouch(Engine::CallbackContext context);
    /// 0 left, 1 right, 2 up, 3 down; other values are ignored.
    void OnJoystick(int dirIndex);
    /// Every move of this component goes through here.
    virtual void Move(Brasko::Data::Direction dir);
    void OnMobileControlMethodChanged(int value);

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Subscription methodSub_;
};

} // namespace Tovrin::Module::Input
