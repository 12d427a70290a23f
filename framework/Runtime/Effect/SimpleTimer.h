#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Brasko::Effect {

/// Raises `onTime` `time` seconds after being enabled; with `loop`, every `time` seconds, the overshoot
/// of each period carried into the next.
class SimpleTimer : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    float time = 1.0f;
    bool loop = false;
    Engine::Event<> onTime;

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Negative once a single run has fired, until the next enabling.
    float _timer = 0.0f;
};

} // namespace Brasko::Effect
