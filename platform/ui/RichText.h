#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math/Color.h"

namespace Engine::UI {

/// The look of a stretch of label text.
struct TextStyle {
    Color color = Color::White();
    bool colored = false; // a colour tag set `color`; otherwise the label's own colour applies
    float size = 36.0f;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    TextStyle style;
};

/// The label's small rich-text subset: <color=#RRGGBB[AA]> or <color=name>, <size=N> or <size=N%>, <b>, each
/// closed by its end tag. Tags nest; a tag we do not know, or a malformed one, stays in the text as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool richText = true);
    /// The text with every recognised tag removed.
    static std::string StripTags(std::string_view text);
    /// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is none of them.
    static bool ParseColor(std::string_view value, Color& out);
};

} // namespace Engine::UI
