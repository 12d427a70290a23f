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
/// Arrays and objects nest at most this deep in content JSON, far beyond any real file.
inline constexpr std::size_t MaxContentJsonDepth = 512;

/// Parses content JSON. Every problem (a syntax error, a number beyond the range of a double, nesting
/// deeper than MaxContentJsonDepth) is a ContentError labelled `label` that gives line and column; no
/// other exception leaves it, and it never builds a value nested deeper than the bound.
Json ParseContentJson(std::string_view text, const std::string& label);

} // namespace Engine
