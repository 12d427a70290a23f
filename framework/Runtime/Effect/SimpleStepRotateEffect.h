#pragma once

#include "framework/Runtime/Helper/Timer.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"

namespace Brasko::Effect {

/// Switches its object's world rotation between two Euler rotations (degrees) every `interval`
/// seconds: A first, then B, A, B ...
class SimpleStepRotateEffect : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    Engine::Vector3 rotationA;
    Engine::Vector3 rotationB;
    float interval = 1.0f;
    bool rotSwitch = false;
    Helper::Timer timer;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Brasko::Effect
