#include "game/Scripts/Core.Puzzle/LevelEditor/LevelJson.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Tovrin::Core::Puzzle::LevelEditor {

namespace {

constexpr std::size_t kLineWidth = 110;

void Write(const Engine::Json& v, int indent, std::string& out) {
    const std::string compact = v.dump();
    const bool container = v.is_object() || v.is_array();
    bool flat = v.is_array(); // a list of plain values (a move list) stays on one line however long
    for (const auto& item : v)
        flat = flat && !item.is_structured();
    if (!container || v.empty() || flat || compact.size() + static_cast<std::size_t>(indent) <= kLineWidth) {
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
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Engine::Json::parse(text.str());
    } catch (const Engine::Json::exception& e) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
    }
}

void LevelJson::WriteFile(const std::filesystem::path& file, const Engine::Json& value) {
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << Pretty(value);
        if (!out)
            throw std::runtime_error(temp.string() + ": cannot be written");
    }
    std::filesystem::rename(temp, file);
}

} // namespace Tovrin::Core::Puzzle::LevelEditor
