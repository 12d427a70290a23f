// The content folder, chosen before anything loads: --content, $TOVRIN_CONTENT_DIR, the build's content
// folder, or a content folder beside the program (an installed copy).
#include <cstdlib>
#include <filesystem>

#include "platform/data/Assets.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Modules.h"

#ifndef TOVRIN_CONTENT_DIR
#define TOVRIN_CONTENT_DIR "content"
#endif

namespace Engine {
namespace {

bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

std::filesystem::path FindContentFolder(const std::filesystem::path& program) {
    if (auto dir = CommandLine::Get("content"); dir && !dir->empty())
        return *dir;
    if (const char* env = std::getenv("TOVRIN_CONTENT_DIR"); env && IsFolder(env))
        return env;
    if (IsFolder(TOVRIN_CONTENT_DIR))
        return TOVRIN_CONTENT_DIR;
    std::error_code ec;
    return std::filesystem::absolute(program, ec).parent_path() / "content";
}

ModuleStart StartContent(ModuleContext& context) {
    Assets::SetContentRoot(FindContentFolder(context.ProgramPath()));
    return ModuleStart::Started();
}

[[maybe_unused]] const bool Registered = Modules::Register({"content", 100, StartContent});

} // namespace
} // namespace Engine
