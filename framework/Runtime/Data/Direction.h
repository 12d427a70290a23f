#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Brasko::Data {

/// The four grid directions. The numbers are what authored data stores (stored solutions, furniture
/// entry and exit directions), so they must never change. Any other integer behaves like `None`.
enum class Direction : std::int32_t {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    None = -1,
};

/// The text form of a direction: its member name ("Left", "Right", "Up", "Down", "None"); a value that is
/// not a member reads as "None", as it behaves.
std::string_view ToString(Direction dir);

/// The direction whose member name is `name` (exact spelling), or nothing.
std::optional<Direction> ParseDirection(std::string_view name);

} // namespace Brasko::Data
