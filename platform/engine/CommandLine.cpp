/*
 * Parses command-line options into one process-wide store of names and texts, which the getters
 * then query. Names are kept without their leading dashes, and values stay text until GetNumber
 * converts them. Flags have to be declared before Parse, which consults them to decide whether the
 * next argument is a value.
 */
#include "platform/engine/CommandLine.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Engine {
namespace {

struct Store {
    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> flags{"headless"};
};

Store& State() {
    static Store store;
    return store;
}

// A range's bound as a person writes it: "8192", "10000000", "0.5".
std::string Bound(double value) {
    return fmt::format("{}", value);
}

} // namespace

void CommandLine::DeclareFlag(std::string name) {
    State().flags.insert(std::move(name));
}

bool CommandLine::Parse(int argc, const char* const* argv, std::string* error) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args, error);
}

// Adds to what the store already holds: a repeated name takes the later value, and options read
// before a stray argument stay set when this returns false.
bool CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
    auto& s = State();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!a.starts_with("--") || a.size() == 2) {
            if (error)
                *error = "unexpected argument \"" + a + "\"";
            return false;
        }
        std::string name = a.substr(2);
        // "--name=value" as well as "--name value".
        if (auto eq = name.find('='); eq != std::string::npos) {
            // Splits at the first equals sign, so --a=b=c gives a the value b=c.
            s.values[name.substr(0, eq)] = name.substr(eq + 1);
            continue;
        }
        // "--width 800" stores 800 and steps over it through ++i; "--headless 800" stores empty
        // text, and 800 then fails as a stray argument. A value such as -5 is accepted, having one
        // dash.
        bool takesValue = !s.flags.count(name) && i + 1 < args.size() && !args[i + 1].starts_with("--");
        s.values[name] = takesValue ? args[++i] : std::string();
    }
    return true;
}

bool CommandLine::Has(std::string_view name) {
    return State().values.find(name) != State().values.end();
}

std::optional<std::string> CommandLine::Get(std::string_view name) {
    auto& v = State().values;
    auto it = v.find(name);
    if (it == v.end())
        return std::nullopt;
    return it->second;
}

// An option given without a value yields empty text here, not the fallback.
std::string CommandLine::GetOr(std::string_view name, std::string fallback) {
    auto v = Get(name);
    return v ? *v : std::move(fallback);
}

std::optional<double> CommandLine::GetNumber(std::string_view name) {
    auto v = Get(name);
    if (!v || v->empty())
        return std::nullopt;
    double d = 0.0;
    auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), d);
    // The whole text has to be consumed, so "12px" gives nullopt rather than 12.
    if (ec != std::errc() || ptr != v->data() + v->size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

bool CommandLine::ReadNumber(std::string_view name, const NumberRule& rule, std::optional<double>& value) {
    if (!Has(name))
        return true;
    auto number = GetNumber(name);
    // For a whole number, 1e3 passes and 2.5 does not.
    bool kindMatches = rule.kind == NumberKind::Fractional || (number && std::floor(*number) == *number);
    if (number && kindMatches && *number >= rule.min && *number <= rule.max) {
        value = *number;
        return true;
    }
    const char* kind = rule.kind == NumberKind::Whole ? "a whole number" : "a number";
    Log::Error(fmt::format("--{} needs {} of {} from {} to {}", name, kind, rule.unit, Bound(rule.min),
                           Bound(rule.max)));
    return false;
}

void CommandLine::Set(std::string name, std::string value) {
    State().values[std::move(name)] = std::move(value);
}

// Declared flags stay in force.
void CommandLine::Clear() {
    State().values.clear();
}

} // namespace Engine
