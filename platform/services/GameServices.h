#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/services/IGameServices.h"

namespace Services {

/// The game services the program runs with, chosen once at start-up ("--services offline|local") and
/// offline unless chosen otherwise. Hold the shared pointer while subscribed, so that a later choice
/// cannot pull the services away from under a listener.
class GameServices {
public:
    /// The command-line option that picks the services.
    static constexpr const char* OptionName = "services";

    /// The services in use; never null.
    static const std::shared_ptr<IGameServices>& Current();
    /// Uses `services` from now on; null goes back to offline.
    static void Use(std::shared_ptr<IGameServices> services);
    /// "offline" or "local"; false (with `error`, services unchanged) for any other name.
    static bool UseNamed(std::string_view name, std::string* error = nullptr);
    /// Applies --services when given; false (with `error`) when its value names no services.
    static bool UseFromCommandLine(std::string* error = nullptr);
};

} // namespace Services
