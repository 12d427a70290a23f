#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputControlValue.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSettings.h"
#include "platform/input/InputTypes.h"

namespace Engine {

/// One connected device and the current state of its controls.
class InputDevice {
public:
    InputDevice(InputDeviceKind kind, int id, std::string layout)
        : kind_(kind), id_(id), layout_(std::move(layout)) {}
    virtual ~InputDevice() = default;

    InputDeviceKind Kind() const { return kind_; }
    int Id() const { return id_; }
    /// "Keyboard", "Mouse", "Touchscreen", "Gamepad" or "SwitchGamepad"; control schemes list these.
    const std::string& Layout() const { return layout_; }
    /// The layout a scheme may list instead ("Gamepad" for every kind of gamepad).
    virtual std::string BaseLayout() const { return layout_; }

    /// Takes one event; true when the player actively used the device (a press or a motion, not a release).
    virtual bool Apply(const InputEvent& event, const InputSettings& settings) = 0;
    /// The value of a control by its binding name ("leftArrow", "position", "leftStick"); none when the
    /// device has no such control.
    virtual std::optional<InputControlValue> Read(std::string_view control,
                                                  const InputSettings& settings) const = 0;
    /// Clears what lasts one frame (keys pressed this frame, scroll).
    virtual void BeginFrame() {}

private:
    InputDeviceKind kind_;
    int id_;
    std::string layout_;
};

} // namespace Engine
