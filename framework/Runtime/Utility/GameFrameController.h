#pragma once

#include "platform/engine/Behaviour.h"

namespace Brasko::Utility {

/// Sets the application's target frame rate when it wakes.
class GameFrameController : public Engine::Behaviour {
public:
    int targetFrameRate = 60;
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
};

} // namespace Brasko::Utility
