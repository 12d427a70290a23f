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
    /// The value as a number; nullopt when missing, not a number, or not finite ("nan", "inf").
    static std::optional<double> GetNumber(std::string_view name);

    enum class NumberKind { Whole, Fractional };
    /// What a numeric option takes, as its error line says: "a whole number of pixels from 16 to 8192".
    struct NumberRule {
        double min;
        double max;
        std::string_view unit;
        NumberKind kind;
    };
    /// Reads a numeric option into `value`, which stays as it is when the option is absent; false, with one
    /// error line naming the option and what it takes, when the value breaks the rule.
    static bool ReadNumber(std::string_view name, const NumberRule& rule, std::optional<double>& value);
    static void Set(std::string name, std::string value);
    static void Clear();
};

} // namespace Engine
