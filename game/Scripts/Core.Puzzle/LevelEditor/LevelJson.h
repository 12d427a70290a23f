#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Json.h"

namespace Tovrin::Core::Puzzle::LevelEditor {

/// Level asset files as designers read them: two-space indentation, and each entity, solution or other small
/// record on one line of its own.
class LevelJson {
public:
    LevelJson() = delete;

    static std::string Pretty(const Engine::Json& value);
    /// Reads a JSON file; throws std::runtime_error naming the file.
    static Engine::Json ReadFile(const std::filesystem::path& file);
    /// Writes through a temporary file and a rename, so a failed write never leaves half a level.
    static void WriteFile(const std::filesystem::path& file, const Engine::Json& value);
};

} // namespace Tovrin::Core::Puzzle::LevelEditor
