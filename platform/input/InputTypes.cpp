/*
 * Converts the input enums to and from their names by using the enum value as an index into a
 * table. The order of each table must therefore follow its enum: Phases[3] is "Performed" because
 * Performed is 3.
 */
#include "platform/input/InputTypes.h"

#include <array>

namespace Engine {

namespace {
constexpr std::array<std::string_view, 3> Types{"Button", "Axis", "Vector2"};
constexpr std::array<std::string_view, 5> Phases{"Disabled", "Waiting", "Started", "Performed", "Canceled"};
constexpr std::array<std::string_view, 4> Kinds{"keyboard", "mouse", "touch", "gamepad"};

// Compares exactly, with regard to case: "gamepad" is found, "Gamepad" is not.
template <class E, std::size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<E>(i);
    return std::nullopt;
}
} // namespace

std::string_view InputActionTypeName(InputActionType type) {
    // at() throws std::out_of_range for a value outside the enum instead of reading past the
    // table.
    return Types.at(static_cast<std::size_t>(type));
}
std::optional<InputActionType> InputActionTypeFromName(std::string_view name) {
    return Find<InputActionType>(Types, name);
}
std::string_view InputActionPhaseName(InputActionPhase phase) {
    return Phases.at(static_cast<std::size_t>(phase));
}
std::string_view InputDeviceKindName(InputDeviceKind kind) {
    return Kinds.at(static_cast<std::size_t>(kind));
}
std::optional<InputDeviceKind> InputDeviceKindFromName(std::string_view name) {
    return Find<InputDeviceKind>(Kinds, name);
}

} // namespace Engine
