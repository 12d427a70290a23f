#pragma once

#include <string>
#include <string_view>

namespace Engine::UI {
class Label;
}

namespace Brasko::Extensions {

/// Small text helpers. Texts are UTF-8; a "character" is one Unicode code point, so a Hangul syllable is
/// never cut in half. A missing text is the empty view.
class StringExtension {
public:
    StringExtension() = delete;

    static constexpr std::string_view Symbols = "KMGT";

    /// A digit text shortened with K, M, G or T ("1234" -> "1.2K"); the empty text for an empty one.
    static std::string GetNumberSymbol(std::string_view text);
    /// "," between groups of three characters counted from the right; texts under 4 characters unchanged.
    static std::string FormatComma(std::string_view text);
    /// The first maxLength characters and ".." when the text is longer; the empty text for an empty one.
    static std::string Omit(std::string_view text, int maxLength);
    /// Shortens the label's text in place to its first maxLength characters and "..." when it is longer;
    /// returns the same label, which is required.
    static Engine::UI::Label* Omit(Engine::UI::Label* label, int maxLength);
    /// The first occurrence of search (byte for byte) replaced; the text unchanged when it does not occur.
    static std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace);
    /// The part after the last ".", in lower case; the empty text when there is no ".".
    static std::string GetExtension(std::string_view text);
    static std::string GetSlashEncoding(std::string_view url);
    static std::string GetPlusEncoding(std::string_view url);
    /// The first character in upper case, the rest unchanged.
    static std::string Capitalize(std::string_view text);
    /// The text itself, or the empty text.
    static std::string NullCheckString(std::string_view text);
};

} // namespace Brasko::Extensions
