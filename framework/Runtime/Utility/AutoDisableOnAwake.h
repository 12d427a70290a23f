#pragma once

#include "platform/engine/Behaviour.h"

namespace Brasko::Utility {

/// Deactivates its object as soon as it wakes (objects kept in scene data for later use).
class AutoDisableOnAwake : public Engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace Brasko::Utility
