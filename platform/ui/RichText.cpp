/*
 * Splits label text into runs of one style. Parse scans for '<', ReadTag classifies what follows,
 * and Parser keeps a stack of styles whose top applies to the text being read. Text is cut off and
 * appended only when a tag is accepted, so a rejected tag simply remains part of the surrounding
 * stretch. StripTags reuses the same scan and keeps just the text.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace Engine::UI {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names are compared exactly, so "Red" does not match.
constexpr NamedColor NamedColors[] = {
    {"white", Color::White()},
    {"black", Color::Black()},
    {"red", Color::Red()},
    {"green", Color::Green()},
    {"blue", Color::Blue()},
    {"yellow", Color::Yellow()},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool ParseHex(std::string_view digits, Color& out) {
    // Alpha starts at 1 and stays there for the three- and six-digit forms.
    float channels[4] = {1, 1, 1, 1};
    bool shortForm = digits.size() == 3;
    if (!shortForm && digits.size() != 6 && digits.size() != 8)
        return false;
    std::size_t count = shortForm ? 3 : digits.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        // The short form doubles each digit: "F80" reads as FF, 88, 00, so its middle channel is
        // (8 * 16 + 8) / 255, about 0.53. Since `out` is written after the loop, a bad digit
        // leaves it unchanged.
        int hi = HexDigit(digits[shortForm ? i : i * 2]);
        int lo = shortForm ? hi : HexDigit(digits[i * 2 + 1]);
        if (hi < 0 || lo < 0)
            return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::optional<float> ParseSize(std::string_view value, float current) {
    bool percent = !value.empty() && value.back() == '%';
    if (percent)
        value.remove_suffix(1);
    float number = 0.0f;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must use up the whole value, so "12px" is refused, as are zero and negative
    // sizes.
    if (ec != std::errc() || end != value.data() + value.size() || number <= 0.0f)
        return std::nullopt;
    // A percentage is relative to the size in force around the tag: 50% inside size 36 gives 18,
    // and a second 50% nested in it gives 9.
    return percent ? current * number / 100.0f : number;
}

enum class TagKind { None, ColorOpen, ColorClose, SizeOpen, SizeClose, BoldOpen, BoldClose };

// `value` is a view into the parsed text and must not outlive it; `length` includes both angle
// brackets.
struct Tag {
    TagKind kind = TagKind::None;
    std::string_view value;
    std::size_t length = 0;
};

// Reads the tag starting at text[0] == '<'; kind None when it is not one of ours.
Tag ReadTag(std::string_view text) {
    std::size_t close = text.find('>');
    if (close == std::string_view::npos)
        return {};
    // For "<size=20>" the bracket closes at index 8, so the body is "size=20", the value "20" and
    // the length 9.
    std::string_view body = text.substr(1, close - 1);
    Tag tag{TagKind::None, {}, close + 1};
    if (body == "b")
        tag.kind = TagKind::BoldOpen;
    else if (body == "/b")
        tag.kind = TagKind::BoldClose;
    else if (body == "/color")
        tag.kind = TagKind::ColorClose;
    else if (body == "/size")
        tag.kind = TagKind::SizeClose;
    else if (body.starts_with("color="))
        tag = {TagKind::ColorOpen, body.substr(6), close + 1};
    else if (body.starts_with("size="))
        tag = {TagKind::SizeOpen, body.substr(5), close + 1};
    return tag;
}

std::string_view Unquote(std::string_view v) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Holds the open tags. styles_ begins with the base style and is always one longer than kinds_:
// the tag kinds_[i] produced styles_[i + 1]. The base is never popped, so Current has a style to
// return.
class Parser {
public:
    Parser(const TextStyle& base) : styles_{base} {}

    // Applies the tag to the style stack; false when the tag is malformed and must stay as text.
    bool Apply(const Tag& tag) {
        // Each opening tag changes one property of a copy and inherits the rest. A value that
        // fails to parse returns before Push, leaving the stack as it was.
        TextStyle next = styles_.back();
        switch (tag.kind) {
        case TagKind::ColorOpen:
            if (!RichText::ParseColor(Unquote(tag.value), next.color))
                return false;
            next.colored = true;
            Push(next, TagKind::ColorOpen);
            return true;
        case TagKind::SizeOpen: {
            auto size = ParseSize(Unquote(tag.value), next.size);
            if (!size)
                return false;
            next.size = *size;
            Push(next, TagKind::SizeOpen);
            return true;
        }
        case TagKind::BoldOpen:
            next.bold = true;
            Push(next, TagKind::BoldOpen);
            return true;
        case TagKind::ColorClose:
            return Pop(TagKind::ColorOpen);
        case TagKind::SizeClose:
            return Pop(TagKind::SizeOpen);
        case TagKind::BoldClose:
            return Pop(TagKind::BoldOpen);
        case TagKind::None:
            return false;
        }
        return false;
    }
    const TextStyle& Current() const { return styles_.back(); }

private:
    void Push(const TextStyle& s, TagKind k) {
        styles_.push_back(s);
        kinds_.push_back(k);
    }
    // Closing a tag pops back to the matching opening tag; a stray end tag is ignored (and dropped).
    bool Pop(TagKind open) {
        // Tags opened after the matching one are closed with it. In "<b><color=red>x</b>" the
        // match is at i = 0, which leaves no kinds and just the base style; a later "</color>"
        // then finds nothing to close.
        for (std::size_t i = kinds_.size(); i-- > 0;) {
            if (kinds_[i] == open) {
                kinds_.resize(i);
                styles_.resize(i + 1);
                return true;
            }
        }
        return true;
    }
    std::vector<TextStyle> styles_;
    std::vector<TagKind> kinds_;
};

void Append(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty())
        return;
    // Joining equal neighbours keeps a dropped end tag or a tag without effect from splitting the
    // text into needless runs.
    if (!runs.empty() && runs.back().style == style)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), style});
}

} // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    if (value.starts_with('#'))
        return ParseHex(value.substr(1), out);
    for (const auto& named : NamedColors) {
        if (named.name == value) {
            out = named.color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, text, base);
        return runs;
    }
    Parser parser(base);
    // `start` marks the first character not yet appended; it moves only past an accepted tag.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        Tag tag = ReadTag(text.substr(i));
        // The text before the tag belongs to the old style. It is copied because Apply may
        // reallocate or shrink the stack.
        TextStyle before = parser.Current();
        if (tag.kind == TagKind::None || !parser.Apply(tag)) {
            // Only the '<' is skipped, so a real tag further on is still found: in "a < b<b>x" the
            // first bracket is refused and "<b>" is read on its own.
            ++i;
            continue;
        }
        Append(runs, text.substr(start, i - start), before);
        i += tag.length;
        start = i;
    }
    Append(runs, text.substr(start), parser.Current());
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // The base style does not matter here, because it has no influence on which tags are accepted.
    for (const auto& run : Parse(text, TextStyle{}))
        out += run.text;
    return out;
}

} // namespace Engine::UI
