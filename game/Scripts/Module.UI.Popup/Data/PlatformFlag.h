#pragma once

#include <cstdint>

namespace Tovrin::Module::UI::Popup::Data {

/// Platforms as bit flags; content stores these numbers (option-row masks, platform tables, toggles), so
/// they never change.
enum class PlatformFlag : std::int32_t {
    Windows = 1,
    MacOS = 2,
    Linux = 4,
    Android = 8,
    IOS = 16,
    Switch = 32,
    Editor = 64,
};

constexpr PlatformFlag operator|(PlatformFlag a, PlatformFlag b) {
    return static_cast<PlatformFlag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

/// Whether a mask shares a platform with another; a mask of 0 overlaps nothing.
constexpr bool Overlaps(PlatformFlag mask, PlatformFlag platform) {
    return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(platform)) != 0;
}

} // namespace Tovrin::Module::UI::Popup::Data
