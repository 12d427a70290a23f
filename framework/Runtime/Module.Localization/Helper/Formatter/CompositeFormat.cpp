/*
 * Expands a composite format text in one pass from left to right: plain characters are copied, a
 * doubled brace becomes one, and the inside of each place goes to a helper that parses it and
 * appends the chosen argument. The first malformed place ends the pass with a reason in `error`,
 * and the partly built text is dropped. Argument text is appended without being scanned again, so
 * braces inside an argument come out unchanged.
 */
#include "framework/Runtime/Module.Localization/Helper/Formatter/CompositeFormat.h"

#include <charconv>

namespace Brasko::Module::Localization::Helper::Formatter {
namespace {

// Bounds the padding a text can ask for, so a typo such as {0,99999999} cannot exhaust memory.
constexpr int MaxAlignment = 1000;

// The number must fill the whole text: from_chars skips no leading spaces and takes no plus sign,
// so "{ 0}" and "{0,+5}" are both refused, as is a value outside the int range.
bool ReadInt(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// One place's inside, between its braces: index[,alignment][:format].
bool FillPlace(std::string_view place, const std::vector<std::string>& args, std::string& out,
               std::string& error) {
    // The format part is cut off before the comma is looked for, so {0:#,0} has no alignment.
    // Without a colon, find gives npos and substr keeps the whole place.
    std::string_view spec = place.substr(0, place.find(':'));
    size_t comma = spec.find(',');
    int index = -1;
    if (!ReadInt(spec.substr(0, comma), index) || index < 0) {
        error = "bad format place {" + std::string(place) + "}";
        return false;
    }
    if (index >= static_cast<int>(args.size())) {
        error = "format place {" + std::string(place) + "} names argument " + std::to_string(index) + " of " +
                std::to_string(args.size());
        return false;
    }
    int alignment = 0;
    if (comma != std::string_view::npos && (!ReadInt(spec.substr(comma + 1), alignment) ||
                                            alignment > MaxAlignment || alignment < -MaxAlignment)) {
        error = "bad alignment in format place {" + std::string(place) + "}";
        return false;
    }
    const std::string& arg = args[index];
    // The range check above comes first, so the negation cannot overflow. Width is counted in
    // bytes: with "abc", {0,5} adds two spaces before and {0,-5} two after, while {0,2} adds none
    // and cuts nothing.
    size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    std::string pad(arg.size() < width ? width - arg.size() : 0, ' ');
    out += alignment < 0 ? arg + pad : pad + arg;
    return true;
}

} // namespace

std::optional<std::string> CompositeFormat::TryFormat(std::string_view format,
                                                      const std::vector<std::string>& args,
                                                      std::string& error) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        bool doubled = i + 1 < format.size() && format[i + 1] == c;
        // Pairs are taken before single braces: "{{0}}" gives the literal "{0}", and "{{{0}}}"
        // gives the argument between literal braces.
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') {
            error = "unmatched '}' at " + std::to_string(i);
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Stopping at either kind of brace rules out nesting: "{0{1}" is reported as unclosed at
        // 0.
        size_t close = format.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || format[close] != '}') {
            error = "unclosed '{' at " + std::to_string(i);
            return std::nullopt;
        }
        if (!FillPlace(format.substr(i + 1, close - i - 1), args, out, error))
            return std::nullopt;
        // Leaves i on the closing brace, which the loop's increment then steps over.
        i = close;
    }
    return out;
}

} // namespace Brasko::Module::Localization::Helper::Formatter
