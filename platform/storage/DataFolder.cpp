#include "platform/storage/DataFolder.h"

#include <cstdlib>

namespace Storage {

namespace {

std::filesystem::path& OverrideSlot() {
    static std::filesystem::path dir;
    return dir;
}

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

std::filesystem::path DataFolder::Data() {
    return OverrideSlot().empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : OverrideSlot();
}

std::filesystem::path DataFolder::Config() {
    return OverrideSlot().empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : OverrideSlot();
}

void DataFolder::SetOverride(const std::filesystem::path& dir) { OverrideSlot() = dir; }

const std::filesystem::path& DataFolder::Override() { return OverrideSlot(); }

} // namespace Storage
