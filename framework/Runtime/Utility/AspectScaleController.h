#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace Brasko::Utility {

/// Fits a camera to the canvas's aspect: a taller canvas widens an orthographic view, a wider one narrows
/// a perspective camera's field of view.
class AspectScaleController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> canvas;
    bool autoUpdate = false;
    float referenceWidth = 1920.0f;
    float referenceHeight = 568.0f;
    Engine::Vector2 fovRange{30.0f, 60.0f};
    Engine::Ref<Engine::Camera> cam;
    float initOrthographicSize = 11.5f;
    float initFieldOfView = 60.0f;
    float ratio = -1.0f;

    void UpdateRatio();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace Brasko::Utility
