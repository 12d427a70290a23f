#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TypewriterMessage.h"

namespace Engine::Text {

/// A text for the typewriter, taken apart: what the label shows, and the steps that typing walks through.
///
/// The inline tags (our own; rich-text tags such as <color=...> pass through to the label untouched):
///   {msg:name|param|param}  a message: reported to the message listeners when typing reaches it
///   {act:tag|param|param}   an action: the registered action with that tag runs, and typing waits for it
///   {wait:seconds}          a pause before the next character
///   {speed:factor}          typing speed from here on, as a factor of the typewriter's speed (1 is normal)
///   {{                      a literal "{"
/// Parameters are the texts between the bars, as written (empty ones included); a name or tag is needed.
/// A tag that is none of these, or is malformed (no closing brace, a wait that is not a number), stays in
/// the text as written.
///
/// Characters are user-perceived ones: a Hangul syllable (precomposed, or a leading consonant with its
/// vowel and final jamo) and a letter with combining accents each count once.
struct TypewriterScript {
    enum class StepKind { Character, Message, Action, Wait, Speed };
    struct Step {
        StepKind kind = StepKind::Character;
        /// Character: the character (a decomposed syllable is reported composed); its code points in the
        /// label (0 for a line break, which the label does not count).
        char32_t character = 0;
        int labelCharacters = 1;
        /// Message and Action.
        TypewriterMessage message;
        /// Wait: seconds; Speed: the factor.
        float value = 0.0f;
    };

    /// The label's text: the source without our tags.
    std::string labelText;
    std::vector<Step> steps;
    int characterCount = 0;

    /// `richText`: whether the label reads rich-text tags (they are then no characters to type).
    static TypewriterScript Parse(std::string_view source, bool richText = true);
};

} // namespace Engine::Text
