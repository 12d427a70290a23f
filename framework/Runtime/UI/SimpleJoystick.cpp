/*
 * Turns pointer events into a stick direction and strength. Press, move and release each set
 * pointerPos and then call UpdateStick, which places the knob and works out both outputs. Start
 * measures the base first; until then the radius is 0 and the stick does not lean.
 */
#include "framework/Runtime/UI/SimpleJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Brasko::UI {

ENGINE_REGISTER(SimpleJoystick);

void SimpleJoystick::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("joystickOuter", joystickOuter);
    r.Field("joystickInner", joystickInner);
}

void SimpleJoystick::Awake() {
    rt = GetComponent<Engine::UI::RectTransform>();
}

void SimpleJoystick::Start() {
    auto* outer = joystickOuter.Get();
    // Measured once: a base 200 wide gives radius 100 and reciprocal 0.01, and a later resize is
    // not picked up.
    joystickRadius = outer ? outer->GetRect().width * 0.5f : 0.0f;
    // A base without width gives no direction at all rather than a division by zero.
    joystickRadiusReversed = joystickRadius > 0.0f ? 1.0f / joystickRadius : 0.0f;
    pointerPos = Centre();
    isDown = false;
    output_ = outputNormalized_ = {0, 0};
    targetCam = Engine::Camera::Main();
}

Engine::Vector2 SimpleJoystick::Centre() const {
    auto* outer = joystickOuter.Get();
    return outer ? outer->AnchoredPosition() : Engine::Vector2{0, 0};
}

void SimpleJoystick::ReadPointer(Engine::UI::PointerEventData& e) {
    if (auto* own = rt.Get()) {
        Engine::Vector2 local;
        // If the conversion fails, the last pointer position stays. UpdateStick subtracts Centre
        // from this point, so the base's anchored position must have the same origin as this
        // rectangle's local points.
        if (Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*own, e.position, nullptr,
                                                                                 local))
            pointerPos = local;
    }
}

void SimpleJoystick::OnPointerDown(Engine::UI::PointerEventData& e) {
    isDown = true;
    ReadPointer(e);
    UpdateStick();
}

void SimpleJoystick::OnPointerMove(Engine::UI::PointerEventData& e) {
    if (!isDown)
        return;
    ReadPointer(e);
    UpdateStick();
}

void SimpleJoystick::OnPointerUp(Engine::UI::PointerEventData&) {
    isDown = false;
    // A pointer at the centre has no offset, so UpdateStick brings the knob home and both outputs
    // to zero.
    pointerPos = Centre();
    UpdateStick();
}

// Ends a press without a pointer event; moves are then ignored until the next press.
void SimpleJoystick::Clear() {
    pointerPos = Centre();
    isDown = false;
    output_ = outputNormalized_ = {0, 0};
}

// With radius 100, an offset of (30, 40) has length 50 and direction (0.6, 0.8), so the knob sits
// at (30, 40) and the output is (0.3, 0.4). An offset of (300, 400) is cut to length 100: knob
// (60, 80), output (0.6, 0.8).
void SimpleJoystick::UpdateStick() {
    Engine::Vector2 d{pointerPos.x - Centre().x, pointerPos.y - Centre().y};
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Without a radius there is no stick to lean: both outputs stay (0, 0).
    bool leans = length > 1e-5f && joystickRadius > 0.0f;
    Engine::Vector2 direction = leans ? Engine::Vector2{d.x / length, d.y / length} : Engine::Vector2{0, 0};
    // The cut comes after the direction is worked out, since that division needs the full length.
    length = std::clamp(length, -joystickRadius, joystickRadius);
    if (auto* inner = joystickInner.Get())
        inner->SetAnchoredPosition({direction.x * length, direction.y * length});
    // This output has length 1 for any lean, however small; only output_ carries the strength.
    outputNormalized_ = direction;
    float strength = std::abs(length * joystickRadiusReversed);
    output_ = {direction.x * strength, direction.y * strength};
}

} // namespace Brasko::UI
