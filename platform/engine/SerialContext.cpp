/*
 * Turns a problem met while reading or writing a value into a ContentError that says where it
 * happened.
 */
#include "platform/engine/SerialContext.h"

namespace Engine {

void SerialContext::Fail(const std::string& problem) const {
    throw ContentError(file, objectPath, FieldText(), problem);
}

std::string SerialContext::FieldText() const {
    std::string text;
    for (const auto& part : fieldPath) {
        // Index parts attach without a dot: "entries", "[2]", "name" become "entries[2].name".
        if (!text.empty() && !part.starts_with("["))
            text += ".";
        text += part;
    }
    return text;
}

namespace detail {

void WrongKind(const Json& j, const char* expected, SerialContext& ctx) {
    ctx.Fail(std::string("expected ") + expected + ", got " + JsonKindName(j));
}

} // namespace detail

} // namespace Engine
