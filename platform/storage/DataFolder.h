#pragma once

#include <filesystem>

namespace Storage {

/// Where the player's files live. By default saves go to the XDG data folder ($XDG_DATA_HOME, else
/// ~/.local/share) and settings to the XDG config folder ($XDG_CONFIG_HOME, else ~/.config), each in
/// "tovrin"; `--data-dir DIR` puts both in DIR.
class DataFolder {
public:
    /// The persistent data folder (saves).
    static std::filesystem::path Data();
    /// The folder of the stored settings.
    static std::filesystem::path Config();
    /// Moves both folders to `dir`; an empty path goes back to the defaults.
    static void SetOverride(const std::filesystem::path& dir);
    static const std::filesystem::path& Override();
};

} // namespace Storage
