/*
 * Tracks which keys are down and which changed this frame. Apply() updates both from events,
 * BeginFrame() clears only the changes, and Read() reports held keys as 1 or 0.
 */
#include "platform/input/Keyboard.h"

#include <algorithm>

namespace Engine {

bool Keyboard::Apply(const InputEvent& event, const InputSettings&) {
    if (event.key == Key::None)
        return false;
    std::size_t i = Index(event.key);
    if (event.type == InputEvent::Type::KeyDown) {
        // Key repeat sends downs for a held key; only the first counts as a press.
        if (down_[i])
            return false;
        down_[i] = true;
        pressedThisFrame_[i] = true;
        return true;
    }
    // A release without a press is ignored. A release also returns false, so it does not count as
    // using the device.
    if (event.type == InputEvent::Type::KeyUp && down_[i]) {
        down_[i] = false;
        releasedThisFrame_[i] = true;
    }
    return false;
}

std::optional<InputControlValue> Keyboard::Read(std::string_view control, const InputSettings&) const {
    if (control == "anyKey")
        return InputControlValue{
            {std::any_of(down_.begin(), down_.end(), [](bool d) { return d; }) ? 1.0f : 0.0f, 0.0f}};
    auto key = KeyFromName(control);
    if (!key)
        return std::nullopt;
    return InputControlValue{{IsPressed(*key) ? 1.0f : 0.0f, 0.0f}};
}

void Keyboard::BeginFrame() {
    // down_ stays, so held keys carry over. A key tapped within one frame is up again but still
    // marked as pressed.
    pressedThisFrame_.fill(false);
    releasedThisFrame_.fill(false);
}

} // namespace Engine
