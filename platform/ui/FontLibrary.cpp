/*
 * Maps font names to paths in one system folder and hands out opened SDL_ttf faces from a
 * process-wide cache. Resolve looks only at the name and the disk; Get starts the font renderer
 * when needed, then opens each path once per size. The cache owns the faces, so callers must not
 * close them.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "platform/engine/Log.h"

namespace Engine::UI {
namespace {

struct Faces {
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> failed; // reported once, not on every frame that draws with them
    bool initialised = false;
    ~Faces() {
        for (auto& [key, font] : open)
            TTF_CloseFont(font);
        open.clear();
    }
};

Faces& State() {
    static Faces faces;
    return faces;
}

} // namespace

std::string FontLibrary::Resolve(std::string_view fileName, std::string* error) {
    if (fileName.empty())
        fileName = DefaultFont;
    // Content names a font, never a path: no folder parts, so no file outside the font folder is read.
    if (fileName.find('/') != std::string_view::npos || fileName.find('\\') != std::string_view::npos ||
        fileName == "." || fileName == "..") {
        if (error)
            *error = "font '" + std::string(fileName) + "' must be a file name in " + std::string(FontFolder);
        return {};
    }
    std::filesystem::path path = std::filesystem::path(FontFolder) / std::string(fileName);
    // With an error code the check does not throw: a file system error counts as a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error)
            *error = "font '" + path.string() + "' is not installed (Debian package fonts-nanum)";
        return {};
    }
    return path.string();
}

TTF_Font* FontLibrary::Get(const std::string& path, int pixelSize) {
    auto& s = State();
    if (!s.initialised) {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            Log::Error(std::string("cannot start the font renderer: ") + TTF_GetError());
            return nullptr;
        }
        s.initialised = true;
    }
    // Clamped before the key is made, so sizes 0 and -3 share the entry for size 1.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(path, pixelSize);
    if (auto it = s.open.find(key); it != s.open.end())
        return it->second;
    // Failure is recorded per path, not per size: after one failed open, new sizes of that file
    // return null without another try, while sizes already open are still found above.
    if (s.failed.contains(path))
        return nullptr;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        s.failed.insert(path);
        Log::Error("cannot open font '" + path + "': " + TTF_GetError() + " (Debian package fonts-nanum)");
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    s.open.emplace(key, font);
    return font;
}

// Pointers that Get returned earlier dangle after this. Failed paths stay recorded, so those files
// are not tried again.
void FontLibrary::Clear() {
    auto& s = State();
    for (auto& [key, font] : s.open)
        TTF_CloseFont(font);
    s.open.clear();
}

} // namespace Engine::UI
