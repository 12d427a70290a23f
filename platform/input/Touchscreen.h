#pragma once

#include "platform/input/InputDevice.h"

namespace Engine {

/// The touch screen. The first finger down is the primary touch until it lifts; its position (pixels,
/// origin at the bottom left) stays at the last place it touched.
class Touchscreen : public InputDevice {
public:
    explicit Touchscreen(int id = 0) : InputDevice(InputDeviceKind::Touchscreen, id, "Touchscreen") {}

    Vector2 PrimaryTouchPosition() const { return position_; }
    bool PrimaryTouchPressed() const { return pressed_; }

    bool Apply(const InputEvent& event, const InputSettings& settings) override;
    /// "position" and "press" (also as "primaryTouch/position" and "primaryTouch/press").
    std::optional<InputControlValue> Read(std::string_view control,
                                          const InputSettings& settings) const override;

private:
    Vector2 position_;
    bool pressed_ = false;
    int finger_ = -1;
};

} // namespace Engine
