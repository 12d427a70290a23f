/*
 * Translates between gamepad buttons and their binding names through one table.
 */
#include "platform/input/GamepadControls.h"

#include <array>

namespace Engine {

namespace {
// The order must follow GamepadButton, because a name's index is its button's value.
constexpr std::array<std::string_view, static_cast<std::size_t>(GamepadButton::Count)> Names{
    "buttonSouth", "buttonEast",   "buttonWest",    "buttonNorth",    "start",
    "select",      "leftShoulder", "rightShoulder", "leftStickPress", "rightStickPress",
    "dpad/up",     "dpad/down",    "dpad/left",     "dpad/right"};
}

std::string_view GamepadButtonName(GamepadButton button) {
    auto i = static_cast<std::size_t>(button);
    // Count and other values outside the table give an empty name.
    return i < Names.size() ? Names[i] : "";
}

// The match is exact, including case.
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name)
            return static_cast<GamepadButton>(i);
    return std::nullopt;
}

} // namespace Engine
