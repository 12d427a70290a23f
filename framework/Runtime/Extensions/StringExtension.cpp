/*
 * Shortens, groups, re-cases and escapes UTF-8 text. Functions that count or cut characters first
 * split the text into views, one per code point, then join the ones they keep, so a multi-byte
 * character stays whole. Case changes decode a character to its code point, map it through fixed
 * ranges and encode it again. Replacements that search for plain bytes work on the text directly.
 * The views point into the caller's text, which must outlive them.
 */
#include "framework/Runtime/Extensions/StringExtension.h"

#include <vector>

#include "platform/ui/Label.h"

namespace Brasko::Extensions {

namespace {

// Byte length of the UTF-8 sequence that starts at text[i]; a malformed byte counts as one character.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    // A sequence cut off by the end of the text counts as a single byte, which also keeps the loop
    // below from reading past the end.
    if (length == 1 || i + length > text.size())
        return 1;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    return length;
}

// SequenceLength returns at least 1, so the loop advances on every pass and the pieces together
// cover each byte of the text once.
std::vector<std::string_view> SplitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::string JoinCharacters(const std::vector<std::string_view>& characters, std::size_t count) {
    std::string joined;
    for (std::size_t i = 0; i < count && i < characters.size(); ++i)
        joined += characters[i];
    return joined;
}

// Expects one non-empty piece from SplitCharacters. The shift strips the length bits from the lead
// byte: for C3 A9 the mask is 0x1F, leaving 3, and (3 << 6) | 0x29 gives 0xE9.
char32_t Decode(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead;
    char32_t code = lead & (0xFF >> (character.size() + 1));
    for (std::size_t k = 1; k < character.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(character[k]) & 0x3F);
    return code;
}

std::string Encode(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Case pairs of the scripts the game's languages and names use (Latin, Greek, Cyrillic); the result does
// not depend on the process locale. Scripts without case (Hangul) pass through.
char32_t UpperOf(char32_t c) {
    // Lower and upper case lie 0x20 apart in these blocks. 0xF7 is the division sign and has no
    // case; 0x3C2, the final sigma, is handled below because it shares its capital with the
    // ordinary sigma.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
        (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    // Here the cases alternate, with the capital on the even code and its small letter on the next
    // odd one: 0x101 becomes 0x100.
    if (((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && (c % 2 == 1))
        return c - 1;
    // In these ranges the parity is reversed and capitals are odd: 0x13A becomes 0x139.
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && (c % 2 == 0))
        return c - 1;
    return c;
}

// Mirrors UpperOf, except that a capital sigma becomes the ordinary small sigma, so a final sigma
// does not survive a round trip.
char32_t LowerOf(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && (c % 2 == 0))
        return c + 1;
    if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && (c % 2 == 1))
        return c + 1;
    return c;
}

std::string MapCase(std::string_view character, char32_t (*map)(char32_t)) {
    // A stray byte is not a character of any script: keep it as it is.
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80)
        return std::string(character);
    const char32_t code = Decode(character);
    const char32_t mapped = map(code);
    // An unmapped character returns its original bytes rather than a fresh encoding.
    return mapped == code ? std::string(character) : Encode(mapped);
}

std::string ReplaceAll(std::string_view text, char from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == from)
            out += to;
        else
            out += c;
    }
    return out;
}

} // namespace

std::string StringExtension::GetNumberSymbol(std::string_view text) {
    if (text.empty())
        return {};
    const std::size_t firstNonZero = text.find_first_not_of('0');
    if (firstNonZero == std::string_view::npos)
        return "0";
    // Leading zeros are dropped first, since the length of the rest alone picks the symbol.
    const auto digits = SplitCharacters(text.substr(firstNonZero));
    const std::size_t length = digits.size();
    // Subtracting 1 keeps one to three digits in front: 3 digits give group 0, 4 give 1, and 7
    // give 2.
    std::size_t group = (length - 1) / 3;
    if (group == 0)
        return JoinCharacters(digits, length);
    // Beyond T the head simply grows: 16 digits give group 5, capped to 4, and a head of 4 digits.
    if (group > Symbols.size())
        group = Symbols.size();
    const std::size_t headLength = length - 3 * group;
    const std::string head = JoinCharacters(digits, headLength);
    // The one decimal is cut, not rounded: "1999" gives "1.9K". A zero is left out, so "1000000"
    // gives "1M". With group at least 1, three or more digits follow the head, so this index
    // exists.
    const std::string_view next = digits[headLength];
    const char symbol = Symbols[group - 1];
    if (next == "0")
        return head + symbol;
    return head + "." + std::string(next) + symbol;
}

std::string StringExtension::FormatComma(std::string_view text) {
    const auto characters = SplitCharacters(text);
    if (characters.size() < 4)
        return std::string(text);
    // The incomplete group goes first, so the rest is a multiple of 3 and i + 2 stays in range.
    // "1234567" has start 1 and gives "1,234,567"; with six characters start is 0 and the test on
    // i prevents a leading comma.
    const std::size_t start = characters.size() % 3;
    std::string out = JoinCharacters(characters, start);
    for (std::size_t i = start; i < characters.size(); i += 3) {
        if (i != 0)
            out += ',';
        out += characters[i];
        out += characters[i + 1];
        out += characters[i + 2];
    }
    return out;
}

std::string StringExtension::Omit(std::string_view text, int maxLength) {
    if (text.empty())
        return {};
    const auto characters = SplitCharacters(text);
    // A negative limit counts as 0, which leaves only the dots of a non-empty text.
    const std::size_t limit = maxLength < 0 ? 0 : static_cast<std::size_t>(maxLength);
    if (characters.size() <= limit)
        return std::string(text);
    return JoinCharacters(characters, limit) + "..";
}

Engine::UI::Label* StringExtension::Omit(Engine::UI::Label* label, int maxLength) {
    const auto characters = SplitCharacters(label->Text());
    const std::size_t limit = maxLength < 0 ? 0 : static_cast<std::size_t>(maxLength);
    // The label is written to only when its text is too long.
    if (characters.size() > limit)
        label->SetText(JoinCharacters(characters, limit) + "...");
    return label;
}

std::string StringExtension::ReplaceFirst(std::string_view text, std::string_view search,
                                          std::string_view replace) {
    // An empty search matches at position 0, so the replacement is then put in front of the text.
    const std::size_t at = text.find(search);
    if (at == std::string_view::npos)
        return std::string(text);
    std::string out(text.substr(0, at));
    out += replace;
    out += text.substr(at + search.size());
    return out;
}

std::string StringExtension::GetExtension(std::string_view text) {
    // The last dot decides: "a.tar.GZ" gives "gz", and a text ending in a dot gives the empty
    // text.
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos)
        return {};
    std::string out;
    for (std::string_view character : SplitCharacters(text.substr(dot + 1)))
        out += MapCase(character, LowerOf);
    return out;
}

// Only the slash is escaped; other reserved characters, including "%", pass through.
std::string StringExtension::GetSlashEncoding(std::string_view url) {
    return ReplaceAll(url, '/', "%2F");
}

std::string StringExtension::GetPlusEncoding(std::string_view url) {
    return ReplaceAll(url, '+', "%2B");
}

std::string StringExtension::Capitalize(std::string_view text) {
    if (text.empty())
        return {};
    // The first character may take several bytes, so its length is measured before it is cut off
    // and mapped.
    const std::size_t firstLength = SequenceLength(text, 0);
    return MapCase(text.substr(0, firstLength), UpperOf) + std::string(text.substr(firstLength));
}

std::string StringExtension::NullCheckString(std::string_view text) {
    return std::string(text);
}

} // namespace Brasko::Extensions
