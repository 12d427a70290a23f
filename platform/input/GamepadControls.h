#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// Gamepad buttons by position: south is the bottom face button whatever its label.
enum class GamepadButton : int {
    South,
    East,
    West,
    North,
    Start,
    Select,
    LeftShoulder,
    RightShoulder,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

/// Gamepad axes: sticks in -1..1 with up positive, triggers in 0..1.
enum class GamepadAxis : int { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// Names in bindings and scripts: "buttonSouth", "start", "leftShoulder", "dpad/up", ...
std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

} // namespace Engine
