/*
 * Breaks styled text into lines that fit a width and returns positioned segments. The text is cut
 * into words and newlines, each word is measured with its font and put on the current line or the
 * next, and once the lines are known Arrange stacks and aligns them. Line widths are kept in
 * pixels while lines are built and are divided by pixelsPerUnit for the result. One Layouter
 * serves one call, since lines pile up in its members.
 */
#include "platform/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/FontLibrary.h"

namespace Engine::UI {
namespace {

// A piece of text that stays together on a line: a word with its trailing spaces, or a newline.
struct Token {
    std::string text;
    TextStyle style;
    bool newline = false;
};

// The font may be null, in which case text set in it measures as zero wide.
struct Metrics {
    std::string path;
    int pixelSize = 0;
    TTF_Font* font = nullptr;
};

struct LineItem {
    std::string text;
    TextStyle style;
    Metrics metrics;
    float width = 0.0f; // pixels
};

struct Line {
    std::vector<LineItem> items;
    float width = 0.0f; // pixels, trailing spaces excluded
};

class Layouter {
public:
    explicit Layouter(const TextLayoutSettings& s) : s_(s) {}

    TextLayoutResult Run() {
        for (const auto& token : Tokenise())
            Place(token);
        FinishLine();
        return Arrange();
    }

private:
    // The text 'ab cd', a newline and 'e' give the tokens 'ab ', 'cd', a newline and 'e'. Spaces
    // at the start of a run form a token of their own, and a change of style in mid-word also ends
    // a token.
    std::vector<Token> Tokenise() const {
        std::vector<Token> tokens;
        for (const auto& run : RichText::Parse(s_.text, s_.style, s_.richText)) {
            std::size_t i = 0;
            while (i < run.text.size()) {
                if (run.text[i] == '\n') {
                    tokens.push_back({"", run.style, true});
                    ++i;
                    continue;
                }
                std::size_t end = run.text.find_first_of(" \n", i);
                end = end == std::string::npos ? run.text.size() : end;
                while (end < run.text.size() && run.text[end] == ' ')
                    ++end;
                tokens.push_back({run.text.substr(i, end - i), run.style, false});
                i = end;
            }
        }
        return tokens;
    }

    Metrics MetricsFor(const TextStyle& style) const {
        Metrics m;
        m.path = style.bold && !s_.face.bold.empty() ? s_.face.bold : s_.face.regular;
        m.pixelSize = std::max(1, static_cast<int>(std::lround(style.size * s_.pixelsPerUnit)));
        m.font = FontLibrary::Get(m.path, m.pixelSize);
        return m;
    }

    static float Measure(const Metrics& m, const std::string& text) {
        int w = 0, h = 0;
        if (m.font && !text.empty())
            TTF_SizeUTF8(m.font, text.c_str(), &w, &h);
        return static_cast<float>(w);
    }

    static std::string TrimRight(const std::string& t) {
        std::size_t end = t.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : t.substr(0, end + 1);
    }

    // Without wrapping the limit is infinite, so Place neither wraps a line nor breaks a word.
    float Limit() const { return s_.wrap ? s_.width * s_.pixelsPerUnit : INFINITY; }

    void Place(const Token& token) {
        if (token.newline) {
            // Set before the line is finished, so that an empty line ended by this newline takes
            // its height from the newline's style.
            heightOfEmpty_ = token.style;
            FinishLine();
            return;
        }
        Metrics m = MetricsFor(token.style);
        float trimmed = Measure(m, TrimRight(token.text));
        // The space after the last word counts only if another word follows it. With a limit of
        // 100, a line of 60 and a pending space of 5, a word of 35 still fits and one of 36 starts
        // a new line. The 0.01 absorbs rounding in the sums.
        if (!current_.items.empty() && current_.width + pendingSpace_ + trimmed > Limit() + 0.01f)
            FinishLine();
        if (current_.items.empty() && trimmed > Limit()) {
            BreakLongWord(token, m);
            return;
        }
        Add(token.text, token.style, m);
    }

    // A word that does not fit on a line of its own is split between characters (UTF-8 code points).
    void BreakLongWord(const Token& token, const Metrics& m) {
        std::string piece;
        for (std::size_t i = 0; i < token.text.size();) {
            std::size_t len = CodePointLength(static_cast<unsigned char>(token.text[i]));
            std::string next = piece + token.text.substr(i, len);
            // A line takes at least one character even if that is wider than the limit; without
            // the test for an empty piece the loop would not advance. After a break the same
            // character is tried again on the new line.
            if (!piece.empty() && Measure(m, TrimRight(next)) > Limit()) {
                Add(piece, token.style, m);
                FinishLine();
                piece.clear();
                continue;
            }
            piece = std::move(next);
            i += len;
        }
        if (!piece.empty())
            Add(piece, token.style, m);
    }

    // The length comes from the lead byte alone: 0xC3 gives 2, 0xE2 gives 3. A stray continuation
    // byte counts as 1, so the caller still advances.
    static std::size_t CodePointLength(unsigned char lead) {
        if (lead >= 0xF0)
            return 4;
        if (lead >= 0xE0)
            return 3;
        if (lead >= 0xC0)
            return 2;
        return 1;
    }

    // Text of the same style joins the last item, so it is measured and returned as one piece.
    // Equal styles mean equal metrics, as the settings stay the same during a layout.
    void Add(const std::string& text, const TextStyle& style, const Metrics& m) {
        if (!current_.items.empty() && current_.items.back().style == style) {
            current_.items.back().text += text;
        } else {
            current_.items.push_back({text, style, m, 0.0f});
        }
        RecomputeWidth();
    }

    // Needs at least one item on the line. Spaces inside the line count, while those at its end go
    // to pendingSpace_: if the items total 50 and the trailing space is 4, the width is 46.
    void RecomputeWidth() {
        float width = 0.0f;
        for (auto& item : current_.items) {
            item.width = Measure(item.metrics, item.text);
            width += item.width;
        }
        const auto& last = current_.items.back();
        float trimmedLast = Measure(last.metrics, TrimRight(last.text));
        current_.width = width - (last.width - trimmedLast);
        pendingSpace_ = last.width - trimmedLast;
    }

    void FinishLine() {
        lines_.push_back(std::move(current_));
        // Pushed together with the line, so that one index finds both the line and its fallback
        // style.
        emptyStyles_.push_back(heightOfEmpty_);
        // Moving a line leaves its old width behind, so it is reset before the next word is
        // placed.
        current_ = {};
        pendingSpace_ = 0.0f;
    }

    TextLayoutResult Arrange() {
        TextLayoutResult result;
        // A text that ends in a newline ends in an empty line that counts; a text that is empty has none.
        if (lines_.size() == 1 && lines_[0].items.empty() && s_.text.empty())
            lines_.clear();
        float ppu = s_.pixelsPerUnit;
        float y = 0.0f;
        std::vector<float> tops;
        float widest = 0.0f;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            tops.push_back(y);
            y += LineHeight(i) * s_.lineSpacing;
            widest = std::max(widest, lines_[i].width);
        }
        result.size = {widest / ppu, y / ppu};
        result.lineCount = static_cast<int>(lines_.size());
        // The lines are walked twice because the vertical offset needs the total height first.
        float offsetY = VerticalOffset(result.size.y);
        for (std::size_t i = 0; i < lines_.size(); ++i)
            PlaceLine(lines_[i], tops[i], LineAscent(i), offsetY, result);
        return result;
    }

    float LineHeight(std::size_t i) const {
        float height = 0.0f;
        for (const auto& item : lines_[i].items)
            if (item.metrics.font)
                height = std::max(height, static_cast<float>(TTF_FontLineSkip(item.metrics.font)));
        if (lines_[i].items.empty()) {
            Metrics m = MetricsFor(emptyStyles_[i]);
            height = m.font ? static_cast<float>(TTF_FontLineSkip(m.font)) : emptyStyles_[i].size;
        }
        return height;
    }

    float LineAscent(std::size_t i) const {
        float ascent = 0.0f;
        for (const auto& item : lines_[i].items)
            if (item.metrics.font)
                ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(item.metrics.font)));
        return ascent;
    }

    // Text taller than the box gets a negative offset: a height of 30 centred in a box of 20
    // starts at -5 and sticks out equally at both ends.
    float VerticalOffset(float textHeight) const {
        switch (s_.alignment) {
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right:
            return (s_.height - textHeight) * 0.5f;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return s_.height - textHeight;
        default:
            return 0.0f;
        }
    }

    float HorizontalOffset(float lineWidth) const {
        switch (s_.alignment) {
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom:
            return (s_.width - lineWidth) * 0.5f;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return s_.width - lineWidth;
        default:
            return 0.0f;
        }
    }

    void PlaceLine(const Line& line, float top, float ascent, float offsetY, TextLayoutResult& result) const {
        float ppu = s_.pixelsPerUnit;
        float x = HorizontalOffset(line.width / ppu);
        for (std::size_t k = 0; k < line.items.size(); ++k) {
            const auto& item = line.items[k];
            std::string text = k + 1 == line.items.size() ? TrimRight(item.text) : item.text;
            // Items of a line share one baseline: if the line's ascent is 20 and this item's is
            // 12, the item starts 8 pixels below the line's top.
            float itemAscent =
                item.metrics.font ? static_cast<float>(TTF_FontAscent(item.metrics.font)) : ascent;
            float height = item.metrics.font ? static_cast<float>(TTF_FontHeight(item.metrics.font)) : 0.0f;
            if (!text.empty()) {
                result.segments.push_back({text,
                                           item.style,
                                           item.metrics.path,
                                           item.metrics.pixelSize,
                                           {x, offsetY + (top + ascent - itemAscent) / ppu},
                                           {Measure(item.metrics, text) / ppu, height / ppu}});
            }
            x += item.width / ppu;
        }
    }

    const TextLayoutSettings& s_;
    std::vector<Line> lines_;
    std::vector<TextStyle> emptyStyles_;
    // Initialised from s_, which must therefore stay declared before it.
    TextStyle heightOfEmpty_ = s_.style;
    Line current_;
    float pendingSpace_ = 0.0f;
};

} // namespace

TextLayoutResult TextLayout::Layout(const TextLayoutSettings& settings) {
    return Layouter(settings).Run();
}

} // namespace Engine::UI
