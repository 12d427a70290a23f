// Scripted input (--script FILE): timed input events played on the frame clock, for end-to-end runs. The
// script starts with the world, so its times count from the world's start.
#include <memory>
#include <string>

#include "platform/engine/CommandLine.h"
#include "platform/engine/Modules.h"
#include "platform/input/InputScriptPlayer.h"

namespace Engine {
namespace {

ModuleStart StartInputScript(ModuleContext&) {
    auto file = CommandLine::Get("script");
    if (!file)
        return ModuleStart::Started();
    std::string error;
    auto script = InputScript::Load(*file, error);
    if (!script)
        return ModuleStart::BadOptions(error);
    auto player = std::make_shared<InputScriptPlayer>();
    player->Play(std::move(*script));
    return ModuleStart::Started([player]() mutable { player.reset(); });
}

[[maybe_unused]] const bool Registered =
    Modules::Register({"input-script", Modules::WorldOrder + 100, StartInputScript});

} // namespace
} // namespace Engine
