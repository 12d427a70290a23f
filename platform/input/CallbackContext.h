#pragma once

#include <string>

#include "platform/engine/Math/Vector2.h"
#include "platform/input/InputTypes.h"

namespace Engine {

class Reflector;

/// What an action hands its listeners: the phase it reached and its value at that moment. A plain value,
/// so that it also travels through callback lists set in content.
struct CallbackContext {
    InputActionPhase phase = InputActionPhase::Waiting;
    InputActionType valueType = InputActionType::Button;
    Vector2 value;
    std::string action;
    /// The layout of the device that drove the value ("Keyboard", "Gamepad", ...); empty at rest.
    std::string device;

    InputActionPhase Phase() const { return phase; }
    bool IsStarted() const { return phase == InputActionPhase::Started; }
    bool IsPerformed() const { return phase == InputActionPhase::Performed; }
    bool IsCanceled() const { return phase == InputActionPhase::Canceled; }
    /// float (the axis, or a button's actuation), bool (pressed), or Vector2.
    template <class T> T ReadValue() const;
    bool ReadValueAsButton() const;

    void Reflect(Reflector& r);
};

template <> inline float CallbackContext::ReadValue<float>() const {
    return valueType == InputActionType::Vector2 ? value.Magnitude() : value.x;
}
template <> inline Vector2 CallbackContext::ReadValue<Vector2>() const {
    return valueType == InputActionType::Vector2 ? value : Vector2{value.x, 0.0f};
}
template <> inline bool CallbackContext::ReadValue<bool>() const {
    return ReadValue<float>() >= 0.5f;
}
inline bool CallbackContext::ReadValueAsButton() const {
    return ReadValue<bool>();
}

} // namespace Engine
