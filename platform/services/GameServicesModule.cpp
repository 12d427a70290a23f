// The game services: --services picks them before a window opens, so a wrong name ends the program at
// once; they go back to offline when the program stops.
#include <string>

#include "platform/engine/Modules.h"
#include "platform/services/GameServices.h"

namespace Services {
namespace {

Engine::ModuleStart StartServices(Engine::ModuleContext&) {
    std::string error;
    if (!GameServices::UseFromCommandLine(&error))
        return Engine::ModuleStart::BadOptions(error);
    return Engine::ModuleStart::Started([] { GameServices::Use(nullptr); });
}

[[maybe_unused]] const bool Registered = Engine::Modules::Register({"services", 200, StartServices});

} // namespace
} // namespace Services
