// The data folder, chosen before anything reads a save or a setting: --data-dir, else the default.
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Modules.h"

namespace Storage {
namespace {

Engine::ModuleStart StartDataFolder(Engine::ModuleContext&) {
    if (auto dir = Engine::CommandLine::Get("data-dir"); dir && !dir->empty())
        Engine::Application::SetPersistentDataPath(*dir);
    std::error_code ec;
    std::filesystem::create_directories(Engine::Application::PersistentDataPath(), ec);
    return Engine::ModuleStart::Started();
}

[[maybe_unused]] const bool Registered = Engine::Modules::Register({"data-folder", 110, StartDataFolder});

} // namespace
} // namespace Storage
