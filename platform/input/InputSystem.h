#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/input/InputControlValue.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSettings.h"
#include "platform/input/Key.h"

namespace Engine {

class InputAction;
class InputDevice;
class Keyboard;
class Mouse;
class Touchscreen;
class Gamepad;

/// The devices and the event queue. Once per frame, in the input phase, queued events are taken one at a
/// time: the device's state changes, listeners of device use run (player inputs switch control schemes
/// there), then every enabled action follows. A device appears on its first event or when added.
/// A new world removes every device and puts actions back at rest.
class InputSystem {
public:
    static void QueueEvent(const InputEvent& event);
    /// Runs the frame's input work; the frame hook calls it, tests may too.
    static void Update();

    static InputDevice* AddDevice(InputDeviceKind kind, int id = 0, std::string layout = {});
    static void RemoveDevice(InputDeviceKind kind, int id);
    static std::vector<InputDevice*> Devices();
    static InputDevice* FindDevice(InputDeviceKind kind, int id);

    /// The device of each kind used or added last; none when there is none.
    static Keyboard* CurrentKeyboard();
    static Mouse* CurrentMouse();
    static Touchscreen* CurrentTouchscreen();
    static Gamepad* CurrentGamepad();

    /// Whether `key` went down during this frame's input phase.
    static bool KeyDownThisFrame(Key key);
    static bool KeyHeld(Key key);
    /// The primary touch's position in screen pixels (origin at the bottom left); (0, 0) without a screen.
    static Vector2 PrimaryTouchPosition();

    static InputSettings& Settings();

    /// The strongest value of a control path ("gamepad/leftStick") across the devices of its kind, and the
    /// device it came from; none for an unknown path.
    static std::optional<InputControlValue> ReadControl(std::string_view path,
                                                        const InputDevice** from = nullptr);

    /// Raised when the player actively uses a device (a press or a motion).
    static Signal<InputDevice&>& DeviceUsed();
    /// Raised with true when a device is added and false when one is removed.
    static Signal<InputDevice&, bool>& DeviceChanged();

    /// Work that runs at the start of every update, before queued events are taken (scripted input);
    /// the returned Subscription removes it.
    static Subscription AddBeforeUpdate(std::function<void()> fn);

    // Enabled actions register themselves.
    static void RegisterAction(InputAction* action);
    static void UnregisterAction(InputAction* action);
};

} // namespace Engine
