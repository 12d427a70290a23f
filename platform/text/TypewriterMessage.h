#pragma once

#include <string>
#include <vector>

namespace Engine::Text {

/// An inline message or action of a typed text ({msg:name|a|b}, {act:tag|a|b}): its name (the action's
/// tag) and its text parameters, as written.
struct TypewriterMessage {
    std::string name;
    std::vector<std::string> parameters;
    /// How many characters had been shown when typing reached it.
    int characterIndex = 0;
    bool operator==(const TypewriterMessage&) const = default;
};

} // namespace Engine::Text
