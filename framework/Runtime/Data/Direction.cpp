/*
 * Converts directions to names and back through one shared table, so the two conversions cannot
 * disagree.
 */
#include "framework/Runtime/Data/Direction.h"

#include <array>
#include <utility>

namespace Brasko::Data {

namespace {
constexpr std::array<std::pair<Direction, std::string_view>, 5> Names{{
    {Direction::Left, "Left"},
    {Direction::Right, "Right"},
    {Direction::Up, "Up"},
    {Direction::Down, "Down"},
    {Direction::None, "None"},
}};
} // namespace

std::string_view ToString(Direction dir) {
    for (const auto& [value, name] : Names) {
        if (value == dir)
            return name;
    }
    // Reached only by values without a row, such as a stored 7.
    return "None";
}

std::optional<Direction> ParseDirection(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name)
            return value;
    }
    // An unknown name gives nothing, whereas "None" gives Direction::None.
    return std::nullopt;
}

} // namespace Brasko::Data
