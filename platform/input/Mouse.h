#pragma once

#include <array>

#include "platform/input/InputDevice.h"

namespace Engine {

/// The mouse: pointer position (pixels, origin at the bottom left), three buttons and this frame's scroll.
class Mouse : public InputDevice {
public:
    explicit Mouse(int id = 0) : InputDevice(InputDeviceKind::Mouse, id, "Mouse") {}

    Vector2 Position() const { return position_; }
    bool IsPressed(InputEvent::MouseButton button) const {
        return buttons_[static_cast<std::size_t>(button)];
    }
    Vector2 Scroll() const { return scroll_; }

    bool Apply(const InputEvent& event, const InputSettings& settings) override;
    /// "position", "leftButton", "rightButton", "middleButton", "scroll".
    std::optional<InputControlValue> Read(std::string_view control,
                                          const InputSettings& settings) const override;
    void BeginFrame() override { scroll_ = {}; }

private:
    Vector2 position_;
    std::array<bool, 3> buttons_{};
    Vector2 scroll_;
};

} // namespace Engine
