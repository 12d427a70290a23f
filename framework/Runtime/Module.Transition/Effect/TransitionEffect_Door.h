#pragma once

#include "framework/Runtime/Module.Transition/Effect/TransitionEffect.h"

namespace Engine::UI {
class Image;
}

namespace Brasko::Module::Transition::Effect {

/// Two doors slide together to the middle and apart again, out past the display's edges.
class TransitionEffect_Door : public TransitionEffect {
public:
    ::Tween::Sequence StartTransition() override;
    ::Tween::Sequence EndTransition() override;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::Image> left;
    Engine::Ref<Engine::UI::Image> right;
};

} // namespace Brasko::Module::Transition::Effect
