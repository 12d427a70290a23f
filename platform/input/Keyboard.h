/*
 * Holds three flags per key in arrays that share one index: down now, went down this frame, went
 * up this frame. The query methods each read a single flag through Index and change nothing, so
 * asking twice gives the same answer.
 */
#pragma once

#include <array>

#include "platform/input/InputDevice.h"
#include "platform/input/Key.h"

namespace Engine {

/// The keyboard: which keys are down, and which went down or up during the current frame.
class Keyboard : public InputDevice {
public:
    explicit Keyboard(int id = 0) : InputDevice(InputDeviceKind::Keyboard, id, "Keyboard") {}

    bool IsPressed(Key key) const { return down_[Index(key)]; }
    bool WasPressedThisFrame(Key key) const { return pressedThisFrame_[Index(key)]; }
    bool WasReleasedThisFrame(Key key) const { return releasedThisFrame_[Index(key)]; }

    bool Apply(const InputEvent& event, const InputSettings& settings) override;
    /// Key names, and "anyKey".
    std::optional<InputControlValue> Read(std::string_view control,
                                          const InputSettings& settings) const override;
    void BeginFrame() override;

private:
    // The remainder keeps each lookup inside the arrays. A key equal to Key::Count, for example,
    // lands on slot 0 instead of reading past the end.
    static std::size_t Index(Key key) {
        return static_cast<std::size_t>(key) % static_cast<std::size_t>(Key::Count);
    }

    std::array<bool, static_cast<std::size_t>(Key::Count)> down_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> pressedThisFrame_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> releasedThisFrame_{};
};

} // namespace Engine
