#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

/// Content and tool JSON keeps its members in file order.
using Json = nlohmann::ordered_json;

/// "a number", "text", ...: for error messages about a value of the wrong kind.
const char* JsonKindName(const Json& value);

/// The whole file as text; a file that is missing, cannot be read or is no regular file (a folder, a named
/// pipe) is a ContentError labelled `label`.
std::string ReadContentText(const std::filesystem::path& file, const std::string& label);
/// Parses content JSON; a syntax error is a ContentError labelled `label` that gives line and column.
Json ParseContentJson(std::string_view text, const std::string& label);

} // namespace Engine
