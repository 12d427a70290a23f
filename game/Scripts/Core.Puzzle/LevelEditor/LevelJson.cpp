/*
 * Lays JSON out as text, compact where a value fits on a line and broken up where it does not, and
 * moves such text to and from disk. The layout recurses from the root, appending to one shared
 * string, and the file writer saves exactly what the pretty printer returns. A failed save
 * surfaces as an exception carrying the file's path.
 */
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelJson.h"

#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/engine/Json.h"
#include "platform/storage/Files.h"

namespace Tovrin::Core::Puzzle::LevelEditor {

namespace {

constexpr std::size_t LineWidth = 110;

void Write(const Engine::Json& v, int indent, std::string& out) {
    const std::string compact = v.dump();
    const bool container = v.is_object() || v.is_array();
    bool flat = v.is_array(); // a list of plain values (a move list) stays on one line however long
    for (const auto& item : v)
        flat = flat && !item.is_structured();
    // The limit counts the indentation but not a key in front of the value: at indent 2, a record
    // of up to 108 characters stays whole. Empty containers must stop here too, or they would be
    // opened over several lines with nothing inside.
    if (!container || v.empty() || flat || compact.size() + static_cast<std::size_t>(indent) <= LineWidth) {
        out += compact;
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent) + 2, ' ');
    out += v.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first)
            out += ",\n";
        first = false;
        out += pad;
        // Dumping the key as a JSON string adds its quotes and escapes. Only objects have keys, so
        // arrays must skip this.
        if (v.is_object())
            out += Engine::Json(it.key()).dump() + ": ";
        Write(*it, indent + 2, out);
    }
    out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (v.is_object() ? "}" : "]");
}

} // namespace

std::string LevelJson::Pretty(const Engine::Json& value) {
    std::string out;
    Write(value, 0, out);
    out += '\n';
    return out;
}

Engine::Json LevelJson::ReadFile(const std::filesystem::path& file) {
    return Engine::ParseContentJson(Engine::ReadContentText(file, file.string()), file.string());
}

void LevelJson::WriteFile(const std::filesystem::path& file, const Engine::Json& value) {
    // A designer's level file gets the same crash-safe replacement as a save file.
    const std::string text = Pretty(value);
    const auto result = Storage::Files::ReplaceAtomically(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!result.ok)
        throw std::runtime_error(file.string() + ": cannot be written: " + result.error);
}

} // namespace Tovrin::Core::Puzzle::LevelEditor
