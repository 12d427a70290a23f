#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Animator;
}

namespace Brasko::Utility {

/// Sets or resets one named trigger of the animator beside it, for binding to events.
class SimpleAnimatorSetTrigger : public Engine::Behaviour {
public:
    std::string triggerName;

    void SetTrigger();
    void ResetTrigger();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Brasko::Utility
