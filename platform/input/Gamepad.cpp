/*
 * Keeps the pad's latest button and axis state and answers reads by control name. Apply stores
 * axis values before any dead zone, and Read applies it, so changed settings take effect without a
 * new event. Apply's result tells whether the event counts as use of the pad.
 */
#include "platform/input/Gamepad.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Gamepad::ApplyAxisDeadZone(float raw, const InputSettings& s) {
    float m = std::fabs(raw);
    // Written as a negation so that NaN also ends up at rest.
    if (!(m >= s.deadZoneMin))
        return 0.0f;
    // With a zone of 0.2 to 0.8, 0.5 gives 0.3 / 0.6 = 0.5, and 0.9 is capped at 1.
    float scaled = std::min(1.0f, (m - s.deadZoneMin) / (s.deadZoneMax - s.deadZoneMin));
    return raw < 0.0f ? -scaled : scaled;
}

Vector2 Gamepad::ApplyStickDeadZone(Vector2 raw, const InputSettings& s) {
    float m = raw.Magnitude();
    if (!(m >= s.deadZoneMin))
        return {};
    float scaled = std::min(1.0f, (m - s.deadZoneMin) / (s.deadZoneMax - s.deadZoneMin));
    return {raw.x / m * scaled, raw.y / m * scaled};
}

bool Gamepad::Apply(const InputEvent& event, const InputSettings& settings) {
    switch (event.type) {
    case InputEvent::Type::GamepadButtonDown:
        // The remainder keeps an out-of-range button number inside the array.
        buttons_[static_cast<std::size_t>(event.button) % buttons_.size()] = true;
        return true;
    case InputEvent::Type::GamepadButtonUp:
        buttons_[static_cast<std::size_t>(event.button) % buttons_.size()] = false;
        return false;
    case InputEvent::Type::GamepadAxisMove: {
        // clamp would let NaN through, so non-finite values become rest first.
        float v = std::isfinite(event.value) ? std::clamp(event.value, -1.0f, 1.0f) : 0.0f;
        axes_[static_cast<std::size_t>(event.axis) % axes_.size()] = v;
        // Drift inside the dead zone is not use of the pad.
        return std::fabs(v) >= settings.deadZoneMin;
    }
    default:
        return false;
    }
}

Vector2 Gamepad::Stick(GamepadAxis x, GamepadAxis y, const InputSettings& settings) const {
    return ApplyStickDeadZone({RawAxis(x), RawAxis(y)}, settings);
}

std::optional<InputControlValue> Gamepad::Read(std::string_view control,
                                               const InputSettings& settings) const {
    if (control == "leftStick")
        return InputControlValue{Stick(GamepadAxis::LeftX, GamepadAxis::LeftY, settings), true};
    if (control == "rightStick")
        return InputControlValue{Stick(GamepadAxis::RightX, GamepadAxis::RightY, settings), true};
    // Negative travel is cut to zero, so a trigger never reads below rest.
    if (control == "leftTrigger")
        return InputControlValue{
            {ApplyAxisDeadZone(std::max(0.0f, RawAxis(GamepadAxis::LeftTrigger)), settings), 0.0f}};
    if (control == "rightTrigger")
        return InputControlValue{
            {ApplyAxisDeadZone(std::max(0.0f, RawAxis(GamepadAxis::RightTrigger)), settings), 0.0f}};
    if (control == "dpad") {
        auto b = [&](GamepadButton g) { return IsPressed(g) ? 1.0f : 0.0f; };
        Vector2 v{b(GamepadButton::DpadRight) - b(GamepadButton::DpadLeft),
                  b(GamepadButton::DpadUp) - b(GamepadButton::DpadDown)};
        // Up and right together have length 1.41, so each part becomes about 0.71; opposite
        // directions cancel out.
        return InputControlValue{v.SqrMagnitude() > 1.0f ? v.Normalized() : v, true};
    }
    // Single directions such as "dpad/up" are found here, since the test above matches only the
    // bare "dpad".
    if (auto button = GamepadButtonFromName(control))
        return InputControlValue{{IsPressed(*button) ? 1.0f : 0.0f, 0.0f}};
    return std::nullopt;
}

} // namespace Engine
