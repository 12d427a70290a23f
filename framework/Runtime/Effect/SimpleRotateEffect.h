#pragma once

#include "platform/engine/Behaviour.h"

namespace Brasko::Effect {

/// Turns its object every frame by (speedX, speedY, speedZ) x multiplier degrees per second about its
/// own axes.
class SimpleRotateEffect : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    float speedX = 1.0f;
    float speedY = 1.0f;
    float speedZ = 1.0f;
    float multiplier = 1.0f;

protected:
    void Update() override;
};

} // namespace Brasko::Effect
