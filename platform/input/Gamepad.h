#pragma once

#include <array>

#include "platform/input/GamepadControls.h"
#include "platform/input/InputDevice.h"

namespace Engine {

/// A gamepad: buttons, two sticks (radial dead zone) and two triggers (dead zone on their own range).
class Gamepad : public InputDevice {
public:
    Gamepad(int id, std::string layout = "Gamepad")
        : InputDevice(InputDeviceKind::Gamepad, id, std::move(layout)) {}

    std::string BaseLayout() const override { return "Gamepad"; }
    bool IsPressed(GamepadButton button) const { return buttons_[static_cast<std::size_t>(button)]; }
    /// The raw axis value, before the dead zone.
    float RawAxis(GamepadAxis axis) const { return axes_[static_cast<std::size_t>(axis)]; }

    bool Apply(const InputEvent& event, const InputSettings& settings) override;
    /// Button names, "dpad", "leftStick", "rightStick", "leftTrigger", "rightTrigger".
    std::optional<InputControlValue> Read(std::string_view control,
                                          const InputSettings& settings) const override;

    /// A stick value after the radial dead zone: rest below the minimum, full above the maximum.
    static Vector2 ApplyStickDeadZone(Vector2 raw, const InputSettings& settings);
    static float ApplyAxisDeadZone(float raw, const InputSettings& settings);

private:
    Vector2 Stick(GamepadAxis x, GamepadAxis y, const InputSettings& settings) const;

    std::array<bool, static_cast<std::size_t>(GamepadButton::Count)> buttons_{};
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes_{};
};

} // namespace Engine
