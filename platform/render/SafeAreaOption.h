#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math/Rect.h"

namespace Engine {

/// The `--safe-area X,Y,W,H` option: an inset safe area in pixels (origin bottom left) for desktop runs,
/// tests and screenshots, which have no notch of their own.
class SafeAreaOption {
public:
    static constexpr std::string_view Name = "safe-area";
    /// Four finite numbers separated by commas, x and y 0 or more, width and height above 0; none with
    /// `error` set otherwise.
    static std::optional<Rect> Parse(std::string_view text, std::string& error);
    /// Applies the option when given: the screen reports that safe area from now on. False, with the
    /// reason logged, when the option is malformed.
    static bool ApplyFromCommandLine();
};

} // namespace Engine
