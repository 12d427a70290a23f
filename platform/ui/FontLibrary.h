#pragma once

#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI {

/// Opened fonts, shared by every label: one TrueType face per file and pixel size, kept for the run.
/// Font files come from the system's font folder only, by plain file name.
class FontLibrary {
public:
    /// Where the Hangul and Latin fonts are installed.
    static constexpr std::string_view FontFolder = "/usr/share/fonts/truetype/nanum";
    static constexpr std::string_view DefaultFont = "NanumGothic.ttf";
    static constexpr std::string_view DefaultBoldFont = "NanumGothicBold.ttf";

    /// The full path of a font given by file name; empty (with the reason in `error`) when the name holds
    /// a folder part or the file is not there.
    static std::string Resolve(std::string_view fileName, std::string* error = nullptr);
    /// The face of `path` at `pixelSize` (clamped to 1..512); null when the file cannot be opened.
    static TTF_Font* Get(const std::string& path, int pixelSize);
    /// Closes every face (tests and shutdown).
    static void Clear();
};

} // namespace Engine::UI
