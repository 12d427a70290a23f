#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// What an action reports: a button (pressed or not), one axis, or a 2-D vector.
enum class InputActionType : int { Button = 0, Axis = 1, Vector2 = 2 };

/// Where an action stands. Button: Started and Performed on press, Canceled on release. Axis and 2-D:
/// Started then Performed on leaving rest, Performed on each change, and on return to rest Performed with
/// the rest value (so a held direction ends) followed by Canceled.
enum class InputActionPhase : int { Disabled = 0, Waiting = 1, Started = 2, Performed = 3, Canceled = 4 };

/// The kinds of device an action can bind to.
enum class InputDeviceKind : int { Keyboard = 0, Mouse = 1, Touchscreen = 2, Gamepad = 3 };

std::string_view InputActionTypeName(InputActionType type);
std::optional<InputActionType> InputActionTypeFromName(std::string_view name);
std::string_view InputActionPhaseName(InputActionPhase phase);
/// "keyboard", "mouse", "touch", "gamepad": the first part of a binding path.
std::string_view InputDeviceKindName(InputDeviceKind kind);
std::optional<InputDeviceKind> InputDeviceKindFromName(std::string_view name);

} // namespace Engine
