#include "platform/storage/DataFolder.h"

#include "platform/engine/Application.h"

#include <cstdlib>

namespace Storage {

namespace {

// The XDG rule: the variable when it holds an absolute path, else the fallback under the home folder.
std::filesystem::path XdgFolder(const char* variable, const char* homeRelative) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/')
        return std::filesystem::path(value) / "tovrin";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && home[0] != '\0' ? std::filesystem::path(home)
                                                                    : std::filesystem::temp_directory_path();
    return base / homeRelative / "tovrin";
}

} // namespace

// The engine's own default for the data folder, rule for rule, so that an unmoved folder is recognised.
std::filesystem::path DataFolder::DefaultData() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return std::filesystem::path(xdg) / "tovrin";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "tovrin";
    return std::filesystem::temp_directory_path() / "tovrin";
}

std::filesystem::path DataFolder::DefaultConfig() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DataFolder::Data() {
    return Engine::Application::PersistentDataPath();
}

std::filesystem::path DataFolder::Config() {
    const std::filesystem::path data = Data();
    return data.empty() || data == DefaultData() ? DefaultConfig() : data;
}

void DataFolder::SetOverride(const std::filesystem::path& dir) {
    Engine::Application::SetPersistentDataPath(dir.empty() ? DefaultData() : dir);
}

} // namespace Storage
