#pragma once

#include "platform/engine/Behaviour.h"

namespace Brasko::Utility {

/// Deactivates or destroys its object `disableTime` seconds after it is enabled (on its first frame at 0).
class AutoDisable : public Engine::Behaviour {
public:
    enum class Mode : int { Disable = 0, Destroy = 1 };

    Mode endMode = Mode::Disable;
    float disableTime = 0.0f;
    float timer = 0.0f;

    void Initialize(float time, Mode mode);
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override { timer = 0.0f; }
    void Update() override;
};

} // namespace Brasko::Utility
