#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class RectTransform;
}

namespace Tovrin::Core::DuredeHouse::HintEnergy {

/// Keeps a world object five units in front of the main camera, over an interface element.
class RectTransformTracer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> uiElement;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Camera> _cam;
};

} // namespace Tovrin::Core::DuredeHouse::HintEnergy
