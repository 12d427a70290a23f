#pragma once

#include <string>

#include "platform/engine/Math/Vector2.h"
#include "platform/input/GamepadControls.h"
#include "platform/input/InputTypes.h"
#include "platform/input/Key.h"

namespace Engine {

/// One thing a device did. Positions are screen pixels with the origin at the bottom left.
struct InputEvent {
    enum class Type {
        KeyDown,
        KeyUp,
        MouseMove,
        MouseButtonDown,
        MouseButtonUp,
        MouseScroll,
        TouchDown,
        TouchMove,
        TouchUp,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMove,
        DeviceAdded,
        DeviceRemoved,
    };
    enum class MouseButton : int { Left = 0, Right = 1, Middle = 2 };

    Type type = Type::KeyDown;
    InputDeviceKind kind = InputDeviceKind::Keyboard;
    /// Which device of its kind; 0 is the first one (made on first use when none was added).
    int deviceId = 0;
    Key key = Key::None;
    MouseButton mouseButton = MouseButton::Left;
    GamepadButton button = GamepadButton::South;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0.0f;
    Vector2 position;
    int finger = 0;
    /// For DeviceAdded: "Gamepad", or "SwitchGamepad" for the handheld console's own controllers.
    std::string layout;

    static InputEvent KeyDown(Key key);
    static InputEvent KeyUp(Key key);
    static InputEvent MouseMove(Vector2 position);
    static InputEvent MouseButtonDown(MouseButton button, Vector2 position);
    static InputEvent MouseButtonUp(MouseButton button, Vector2 position);
    static InputEvent MouseScroll(Vector2 delta);
    static InputEvent TouchDown(int finger, Vector2 position);
    static InputEvent TouchMove(int finger, Vector2 position);
    static InputEvent TouchUp(int finger, Vector2 position);
    static InputEvent GamepadButtonDown(GamepadButton button, int deviceId = 0);
    static InputEvent GamepadButtonUp(GamepadButton button, int deviceId = 0);
    static InputEvent GamepadAxisMove(GamepadAxis axis, float value, int deviceId = 0);
    static InputEvent DeviceAdded(InputDeviceKind kind, int deviceId, std::string layout = {});
    static InputEvent DeviceRemoved(InputDeviceKind kind, int deviceId);
};

} // namespace Engine
