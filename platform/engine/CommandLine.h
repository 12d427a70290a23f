#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The program's options, readable by every module. "--name value" pairs and "--flag" switches; names
/// not known to the program are kept too, so that modules can read their own options.
class CommandLine {
public:
    /// Options that never take a value (so "--headless --scene X" parses as expected).
    static void DeclareFlag(std::string name);
    /// Parses argv[1..]; returns false (with `error`) on a stray value that follows no option.
    static bool Parse(int argc, const char* const* argv, std::string* error = nullptr);
    static bool Parse(const std::vector<std::string>& args, std::string* error = nullptr);
    static bool Has(std::string_view name);
    static std::optional<std::string> Get(std::string_view name);
    static std::string GetOr(std::string_view name, std::string fallback);
    /// The value as a number; nullopt when missing or not a number.
    static std::optional<double> GetNumber(std::string_view name);
    static void Set(std::string name, std::string value);
    static void Clear();
};

} // namespace Engine
