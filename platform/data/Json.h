#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

/// Content and tool JSON keeps its members in file order.
using Json = nlohmann::ordered_json;

/// "a number", "text", ...: for error messages about a value of the wrong kind.
const char* JsonKindName(const Json& value);

} // namespace Engine
