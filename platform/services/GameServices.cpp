/*
 * Holds the services in one shared slot that can be replaced by pointer, by name or from the
 * command line.
 */
#include "platform/services/GameServices.h"

#include "platform/engine/CommandLine.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/OfflineGameServices.h"

namespace Services {
namespace {

// Built on first use, so a caller that runs during static initialisation already gets offline
// services.
std::shared_ptr<IGameServices>& Slot() {
    static std::shared_ptr<IGameServices> services = std::make_shared<OfflineGameServices>();
    return services;
}

} // namespace

const std::shared_ptr<IGameServices>& GameServices::Current() {
    return Slot();
}

void GameServices::Use(std::shared_ptr<IGameServices> services) {
    // Replacing null here is what keeps Current() from ever returning null.
    Slot() = services ? std::move(services) : std::make_shared<OfflineGameServices>();
}

bool GameServices::UseNamed(std::string_view name, std::string* error) {
    if (name == "offline") {
        Use(std::make_shared<OfflineGameServices>());
        return true;
    }
    if (name == "local") {
        Use(std::make_shared<LocalGameServices>());
        return true;
    }
    if (error)
        *error =
            "--" + std::string(OptionName) + " takes offline or local, not \"" + std::string(name) + "\"";
    return false;
}

bool GameServices::UseFromCommandLine(std::string* error) {
    auto value = Engine::CommandLine::Get(OptionName);
    // A missing option is not an error: the services in use stay as they are.
    if (!value)
        return true;
    return UseNamed(*value, error);
}

} // namespace Services
