// The engine's own module: the world, made between the modules that prepare the program (folders,
// display, devices) and those that act on the world, and destroyed before the former stop.
#include <memory>

#include "platform/engine/Modules.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

ModuleStart StartWorld(ModuleContext& context) {
    auto world = std::make_shared<World>();
    context.SetWorld(world.get());
    return ModuleStart::Started([&context, world]() mutable {
        context.SetWorld(nullptr);
        world.reset();
    });
}

[[maybe_unused]] const bool Registered = Modules::Register({"world", Modules::WorldOrder, StartWorld});

} // namespace
} // namespace Engine
