#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class RectTransform;
}

namespace Tovrin::Module::Input::Utility {

/// Keeps an interface element (the virtual cursor, say) inside a rectangle, late in each frame.
class AnchoredPositionLimiter : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> range;
    Engine::Ref<Engine::UI::RectTransform> target;

    void Reflect(Engine::Reflector& r) override;

protected:
    void LateUpdate() override;
};

} // namespace Tovrin::Module::Input::Utility
