#pragma once

#include "framework/Runtime/Module.Transition/Effect/TransitionEffect.h"

namespace Engine {
class Transform;
}

namespace Brasko::Module::Transition::Effect {

/// A cover that spins in from nothing to full size, and spins back out to nothing.
class TransitionEffect_Pop : public TransitionEffect {
public:
    ::Tween::Sequence StartTransition() override;
    ::Tween::Sequence EndTransition() override;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::Transform> target;
};

} // namespace Brasko::Module::Transition::Effect
