#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Brasko::Utility {

/// Runs a callback list once `duration` seconds of frame time have passed; looping, the overshoot
/// carries over, with at most one firing per frame. A negative `timer` means stopped.
class SimpleTimerEvent : public Engine::Behaviour {
public:
    bool loop = false;
    float duration = 1.0f;
    float timer = 0.0f;
    Engine::Event<> onTime;

    void StartTimer() { timer = 0.0f; }
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override { StartTimer(); }
    void Update() override;
};

} // namespace Brasko::Utility
