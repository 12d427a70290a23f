#pragma once

#include <filesystem>

namespace Storage {

/// Where the player's files live. Saves go to the engine's persistent data folder (by default the XDG data
/// folder's "tovrin", $XDG_DATA_HOME or ~/.local/share); the stored settings go to the XDG config folder's
/// "tovrin" ($XDG_CONFIG_HOME or ~/.config). When the data folder has been moved (`--data-dir DIR`, or a
/// test world's temporary folder), the settings move with it, so nothing touches the player's own files.
class DataFolder {
public:
    /// The persistent data folder (saves): the engine's.
    static std::filesystem::path Data();
    /// The folder of the stored settings.
    static std::filesystem::path Config();
    /// Moves the data folder (and with it the settings) to `dir`; an empty path goes back to the default.
    static void SetOverride(const std::filesystem::path& dir);

    /// The XDG defaults, as the environment gives them now.
    static std::filesystem::path DefaultData();
    static std::filesystem::path DefaultConfig();
};

} // namespace Storage
