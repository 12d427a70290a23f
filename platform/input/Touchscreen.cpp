/*
 * Reduces touch events to one primary finger, tracked by its id from down to up, and serves its
 * position and press state by name. When it lifts, a second finger still on the screen is not
 * promoted; the next TouchDown becomes primary.
 */
#include "platform/input/Touchscreen.h"

namespace Engine {

bool Touchscreen::Apply(const InputEvent& event, const InputSettings&) {
    switch (event.type) {
    case InputEvent::Type::TouchDown:
        if (pressed_)
            return true; // a second finger: used, but the primary touch stays
        pressed_ = true;
        finger_ = event.finger;
        position_ = event.position;
        return true;
    case InputEvent::Type::TouchMove:
        if (pressed_ && event.finger == finger_)
            position_ = event.position;
        // Moves of another finger also count as used while the primary is down, but leave the
        // position alone.
        return pressed_;
    case InputEvent::Type::TouchUp:
        if (pressed_ && event.finger == finger_) {
            position_ = event.position;
            pressed_ = false;
            finger_ = -1;
        }
        return false;
    default:
        return false;
    }
}

std::optional<InputControlValue> Touchscreen::Read(std::string_view control, const InputSettings&) const {
    if (control == "position" || control == "primaryTouch/position")
        return InputControlValue{position_, true};
    if (control == "press" || control == "primaryTouch/press")
        return InputControlValue{{pressed_ ? 1.0f : 0.0f, 0.0f}};
    return std::nullopt;
}

} // namespace Engine
