#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math/Vector2.h"
#include "platform/ui/RichText.h"

namespace Engine::UI {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// The two font files a label draws with: regular and bold (full paths).
struct FontFace {
    std::string regular;
    std::string bold;
    bool operator==(const FontFace&) const = default;
};

/// What to lay out. Sizes are in label units; `pixelsPerUnit` is the scale at which glyphs are rasterised
/// (the canvas's scale factor), so text stays sharp on large screens.
struct TextLayoutSettings {
    std::string_view text;
    bool richText = true;
    FontFace face;
    TextStyle style;
    bool wrap = false;
    float width = 0.0f;  // the rectangle's width: wrapping limit and horizontal alignment
    float height = 0.0f; // the rectangle's height, for vertical alignment
    TextAlignment alignment = TextAlignment::TopLeft;
    float lineSpacing = 1.0f;
    float pixelsPerUnit = 1.0f;
};

/// One stretch of one line in one style, placed relative to the rectangle's top-left corner (y down).
struct TextSegment {
    std::string text;
    TextStyle style;
    std::string fontPath;
    int pixelSize = 0;
    Vector2 position; // top-left, label units
    Vector2 size;     // label units
};

struct TextLayoutResult {
    std::vector<TextSegment> segments;
    Vector2 size; // widest line and total height, label units
    int lineCount = 0;
};

/// Breaks text into lines (at newlines, and at spaces when wrapping; a word wider than the line is broken
/// between characters) and places the stretches by the alignment.
class TextLayout {
public:
    static TextLayoutResult Layout(const TextLayoutSettings& settings);
};

} // namespace Engine::UI
