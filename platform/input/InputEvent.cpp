/*
 * Builds input events by kind, so that callers need not know which fields belong to which type.
 * Each factory sets the type, the device kind and the fields that matter, and leaves the rest at
 * the defaults of InputEvent. Some factories start from a sibling with the same fields and then
 * change the type.
 */
#include "platform/input/InputEvent.h"

namespace Engine {

namespace {
// Keyboard, mouse and touch events keep the default deviceId 0 from here, which means the first
// device of their kind.
InputEvent Make(InputEvent::Type type, InputDeviceKind kind) {
    InputEvent e;
    e.type = type;
    e.kind = kind;
    return e;
}
} // namespace

InputEvent InputEvent::KeyDown(Key key) {
    auto e = Make(Type::KeyDown, InputDeviceKind::Keyboard);
    e.key = key;
    return e;
}
InputEvent InputEvent::KeyUp(Key key) {
    auto e = Make(Type::KeyUp, InputDeviceKind::Keyboard);
    e.key = key;
    return e;
}
InputEvent InputEvent::MouseMove(Vector2 position) {
    auto e = Make(Type::MouseMove, InputDeviceKind::Mouse);
    e.position = position;
    return e;
}
InputEvent InputEvent::MouseButtonDown(MouseButton button, Vector2 position) {
    auto e = Make(Type::MouseButtonDown, InputDeviceKind::Mouse);
    e.mouseButton = button;
    e.position = position;
    return e;
}
InputEvent InputEvent::MouseButtonUp(MouseButton button, Vector2 position) {
    auto e = Make(Type::MouseButtonUp, InputDeviceKind::Mouse);
    e.mouseButton = button;
    e.position = position;
    return e;
}
// The scroll amount travels in position, so a reader must check the type before treating that
// field as a point on the screen.
InputEvent InputEvent::MouseScroll(Vector2 delta) {
    auto e = Make(Type::MouseScroll, InputDeviceKind::Mouse);
    e.position = delta;
    return e;
}
InputEvent InputEvent::TouchDown(int finger, Vector2 position) {
    auto e = Make(Type::TouchDown, InputDeviceKind::Touchscreen);
    e.finger = finger;
    e.position = position;
    return e;
}
// Takes finger and position from TouchDown; the type has to be replaced afterwards or the move
// would count as a new touch.
InputEvent InputEvent::TouchMove(int finger, Vector2 position) {
    auto e = TouchDown(finger, position);
    e.type = Type::TouchMove;
    return e;
}
InputEvent InputEvent::TouchUp(int finger, Vector2 position) {
    auto e = TouchDown(finger, position);
    e.type = Type::TouchUp;
    return e;
}
InputEvent InputEvent::GamepadButtonDown(GamepadButton button, int deviceId) {
    auto e = Make(Type::GamepadButtonDown, InputDeviceKind::Gamepad);
    e.button = button;
    e.deviceId = deviceId;
    return e;
}
// Same fields as the press, including deviceId, so the release reaches the pad that was pressed.
InputEvent InputEvent::GamepadButtonUp(GamepadButton button, int deviceId) {
    auto e = GamepadButtonDown(button, deviceId);
    e.type = Type::GamepadButtonUp;
    return e;
}
InputEvent InputEvent::GamepadAxisMove(GamepadAxis axis, float value, int deviceId) {
    auto e = Make(Type::GamepadAxisMove, InputDeviceKind::Gamepad);
    e.axis = axis;
    e.value = value;
    e.deviceId = deviceId;
    return e;
}
InputEvent InputEvent::DeviceAdded(InputDeviceKind kind, int deviceId, std::string layout) {
    auto e = Make(Type::DeviceAdded, kind);
    e.deviceId = deviceId;
    e.layout = std::move(layout);
    return e;
}
InputEvent InputEvent::DeviceRemoved(InputDeviceKind kind, int deviceId) {
    auto e = Make(Type::DeviceRemoved, kind);
    e.deviceId = deviceId;
    return e;
}

} // namespace Engine
