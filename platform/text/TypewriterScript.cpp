/*
 * Turns a source string into the label's text and the ordered steps for typing. Parse gathers
 * plain text until a well-formed tag closes it, then splits that text into characters and appends
 * the tag's step. ReadTag answers with nothing for a malformed tag, and Parse then keeps its text
 * literally, so bad input never fails the parse. AddCharacters records for each character how many
 * code points the label counts for it.
 */
#include "platform/text/TypewriterScript.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/ui/RichText.h"

namespace Engine::Text {

namespace {

// Decodes one UTF-8 code point at `i` and moves past it; a broken sequence reads as U+FFFD, one byte.
char32_t Decode(std::string_view s, std::size_t& i) {
    // Read as unsigned, since a plain char may be negative for bytes from 0x80 up and would spoil
    // the comparisons and shifts.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte or a sequence cut off by the end moves on by one byte, so callers'
    // loops still come to an end.
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload, 0x0F for three bytes. E2 82 AC gives 0x2, then 0x82,
    // then 0x20AC.
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

// The three jamo ranges are the 19 leading consonants, 21 vowels and 27 finals that precomposed
// syllables are built from; the composition formula below holds only for these.
bool IsLeadingJamo(char32_t c) {
    return c >= 0x1100 && c <= 0x1112;
}
bool IsVowelJamo(char32_t c) {
    return c >= 0x1161 && c <= 0x1175;
}
bool IsFinalJamo(char32_t c) {
    return c >= 0x11A8 && c <= 0x11C2;
}
bool IsCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF);
}

// Splits plain text into characters as a reader sees them.
void AddCharacters(std::string_view plain, std::vector<TypewriterScript::Step>& steps, int& count) {
    std::size_t i = 0;
    while (i < plain.size()) {
        char32_t c = Decode(plain, i);
        TypewriterScript::Step step;
        step.character = c;
        step.labelCharacters = (c == U'\n' || c == U'\r') ? 0 : 1;
        if (IsLeadingJamo(c) && i < plain.size()) {
            std::size_t j = i;
            char32_t v = Decode(plain, j);
            if (IsVowelJamo(v)) {
                char32_t t = 0;
                // A separate look-ahead index, so that j stays behind the vowel when no final
                // follows.
                std::size_t k = j;
                if (k < plain.size() && IsFinalJamo(Decode(plain, k)))
                    t = Decode(plain, j);
                // Each leading consonant spans 21 vowels of 28 slots, slot 0 meaning no final.
                // U+1112 U+1161 U+11AB gives (18 * 21 + 0) * 28 + 4 = 10588, hence U+D55C.
                step.character = 0xAC00 + ((c - 0x1100) * 21 + (v - 0x1161)) * 28 + (t ? t - 0x11A7 : 0);
                step.labelCharacters = t ? 3 : 2;
                i = j;
            }
        }
        while (i < plain.size()) {
            std::size_t j = i;
            if (!IsCombiningMark(Decode(plain, j)))
                break;
            // The mark adds to the label count only: "e" with U+0301 is one step that reports "e"
            // and counts 2.
            step.labelCharacters += 1;
            i = j;
        }
        steps.push_back(step);
        ++count;
    }
}

std::vector<std::string> Split(std::string_view body) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t bar = body.find('|', start);
        // Without a further bar the length is huge and substr clamps it to the end. The result has
        // at least one part, and "a||b" gives "a", "" and "b".
        parts.emplace_back(body.substr(start, bar - start));
        if (bar == std::string_view::npos)
            return parts;
        start = bar + 1;
    }
}

std::optional<float> Number(const std::string& text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number, so "0.5s" is refused, and so are "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// One of our tags read from its body ("msg:name|a"), or none when it is not a well-formed one.
std::optional<TypewriterScript::Step> ReadTag(std::string_view body) {
    using Kind = TypewriterScript::StepKind;
    // Only the first colon separates the key; later ones belong to the parameters.
    std::size_t colon = body.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view key = body.substr(0, colon);
    std::vector<std::string> parts = Split(body.substr(colon + 1));
    TypewriterScript::Step step;
    if (key == "msg" || key == "act") {
        if (parts.front().empty())
            return std::nullopt;
        step.kind = key == "msg" ? Kind::Message : Kind::Action;
        step.message.name = parts.front();
        step.message.parameters.assign(parts.begin() + 1, parts.end());
        return step;
    }
    if ((key == "wait" || key == "speed") && parts.size() == 1) {
        auto value = Number(parts.front());
        // A speed of 0 is refused because the typewriter divides by the factor, while a wait of 0
        // is allowed.
        if (!value || *value < 0.0f || (key == "speed" && *value == 0.0f))
            return std::nullopt;
        step.kind = key == "wait" ? Kind::Wait : Kind::Speed;
        step.value = *value;
        return step;
    }
    return std::nullopt;
}

} // namespace

TypewriterScript TypewriterScript::Parse(std::string_view source, bool richText) {
    TypewriterScript script;
    // Text since the last tag; its characters are counted once a tag or the end closes it, through the
    // rich-text reader so that <color> and its kind are not typed.
    std::string pending;
    auto flush = [&] {
        // Tags are stripped only for counting; the label text keeps them.
        std::string plain = richText ? UI::RichText::StripTags(pending) : pending;
        AddCharacters(plain, script.steps, script.characterCount);
        script.labelText += pending;
        pending.clear();
    };
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] != '{') {
            pending += source[i++];
            continue;
        }
        if (i + 1 < source.size() && source[i + 1] == '{') {
            pending += '{';
            i += 2;
            continue;
        }
        std::size_t close = source.find('}', i);
        auto step =
            close == std::string_view::npos ? std::nullopt : ReadTag(source.substr(i + 1, close - i - 1));
        if (!step) {
            // Only the brace is taken as text, so a tag further on is still found: in "{x
            // {wait:1}" the first brace stays and the wait is read.
            pending += source[i++];
            continue;
        }
        // Flushed first so that the index includes the text before the tag: in "Hi{msg:a}" it is
        // 2.
        flush();
        step->message.characterIndex = script.characterCount;
        script.steps.push_back(*step);
        i = close + 1;
    }
    flush();
    return script;
}

} // namespace Engine::Text
