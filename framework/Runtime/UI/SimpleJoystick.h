#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace Engine {
class Camera;
namespace UI {
class RectTransform;
}
} // namespace Engine

namespace Brasko::UI {

/// An on-screen stick: the knob follows the pointer inside the base's radius; Output runs from (0, 0)
/// at the centre to length 1 at the rim.
class SimpleJoystick : public Engine::Behaviour,
                       public Engine::UI::IPointerDownHandler,
                       public Engine::UI::IPointerUpHandler,
                       public Engine::UI::IDragHandler {
public:
    Engine::Ref<Engine::UI::RectTransform> joystickOuter;
    Engine::Ref<Engine::UI::RectTransform> joystickInner;
    Engine::Ref<Engine::Camera> targetCam;
    bool isDown = false;
    Engine::Vector2 pointerPos{0, 0};
    float joystickRadius = 0.0f;
    float joystickRadiusReversed = 0.0f;

    Engine::Vector2 Output() const { return output_; }
    Engine::Vector2 OutputNormalized() const { return outputNormalized_; }

    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;
    /// Pointer moves arrive as drags while pressed.
    void OnDrag(Engine::UI::PointerEventData& e) override { OnPointerMove(e); }
    void OnPointerMove(Engine::UI::PointerEventData& e);
    void Clear();

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Vector2 Centre() const;
    void ReadPointer(Engine::UI::PointerEventData& e);
    void UpdateStick();

    Engine::Ref<Engine::UI::RectTransform> rt;
    Engine::Vector2 output_{0, 0};
    Engine::Vector2 outputNormalized_{0, 0};
};

} // namespace Brasko::UI
