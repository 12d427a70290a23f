/*
 * Maps keys to their names and back through one table indexed by the key's value. Both directions
 * share it, so a name given by KeyName() for a real key leads back to the same key.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine {

namespace {

// The order must match the enum: Digit0 is 27, after None and the 26 letters, and names[27] is
// "digit0". A missing name still compiles but leaves empty text at the end, and shifts the names
// after the gap.
const std::array<std::string_view, static_cast<std::size_t>(Key::Count)>& Names() {
    static const std::array<std::string_view, static_cast<std::size_t>(Key::Count)> names{
        "none",        "a",
        "b",           "c",
        "d",           "e",
        "f",           "g",
        "h",           "i",
        "j",           "k",
        "l",           "m",
        "n",           "o",
        "p",           "q",
        "r",           "s",
        "t",           "u",
        "v",           "w",
        "x",           "y",
        "z",           "digit0",
        "digit1",      "digit2",
        "digit3",      "digit4",
        "digit5",      "digit6",
        "digit7",      "digit8",
        "digit9",      "space",
        "enter",       "escape",
        "tab",         "backspace",
        "delete",      "insert",
        "home",        "end",
        "pageUp",      "pageDown",
        "leftArrow",   "rightArrow",
        "upArrow",     "downArrow",
        "leftShift",   "rightShift",
        "leftCtrl",    "rightCtrl",
        "leftAlt",     "rightAlt",
        "minus",       "equals",
        "leftBracket", "rightBracket",
        "semicolon",   "quote",
        "comma",       "period",
        "slash",       "backslash",
        "backquote",   "f1",
        "f2",          "f3",
        "f4",          "f5",
        "f6",          "f7",
        "f8",          "f9",
        "f10",         "f11",
        "f12",         "numpadEnter"};
    return names;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string_view KeyName(Key key) {
    // A negative value turns into a huge index, so the range check below catches it as well.
    auto i = static_cast<std::size_t>(key);
    return i < Names().size() ? Names()[i] : "none";
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Starts past None, so the text "none" gives no key rather than Key::None.
    for (std::size_t i = 1; i < Names().size(); ++i)
        if (SameText(Names()[i], name))
            return static_cast<Key>(i);
    return std::nullopt;
}

} // namespace Engine
