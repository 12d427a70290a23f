/*
 * Turns a JSON value's stored type into a fixed phrase that reads naturally inside a sentence.
 */
#include "platform/data/Json.h"

namespace Engine {

const char* JsonKindName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    // Parsed 5 is stored unsigned and -5 signed, so both share a phrase; 5.0 is a float.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    // Left for binary and discarded values.
    default: return "an unsupported value";
    }
}

} // namespace Engine
