/*
 * Folds mouse events into a pointer position, three button flags and a scroll sum, and serves them
 * by control name. Apply returns true for moves, presses and scrolling but false for a release,
 * although a release changes state too.
 */
#include "platform/input/Mouse.h"

namespace Engine {

bool Mouse::Apply(const InputEvent& event, const InputSettings&) {
    auto button = static_cast<std::size_t>(event.mouseButton) % buttons_.size();
    switch (event.type) {
    case InputEvent::Type::MouseMove:
        position_ = event.position;
        return true;
    case InputEvent::Type::MouseButtonDown:
        position_ = event.position;
        buttons_[button] = true;
        return true;
    case InputEvent::Type::MouseButtonUp:
        position_ = event.position;
        buttons_[button] = false;
        return false;
    case InputEvent::Type::MouseScroll:
        // Scroll adds up until BeginFrame clears it, so wheel events of 1 and 2 within one frame
        // read as 3.
        scroll_ = scroll_ + event.position;
        return true;
    default:
        return false;
    }
}

std::optional<InputControlValue> Mouse::Read(std::string_view control, const InputSettings&) const {
    auto button = [](bool down) { return InputControlValue{{down ? 1.0f : 0.0f, 0.0f}}; };
    if (control == "position")
        return InputControlValue{position_, true};
    if (control == "scroll")
        return InputControlValue{scroll_, true};
    if (control == "leftButton")
        return button(buttons_[0]);
    if (control == "rightButton")
        return button(buttons_[1]);
    if (control == "middleButton")
        return button(buttons_[2]);
    // An unknown name gives no value, which differs from a released button's 0.
    return std::nullopt;
}

} // namespace Engine
