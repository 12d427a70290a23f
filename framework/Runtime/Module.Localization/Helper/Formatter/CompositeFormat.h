#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brasko::Module::Localization::Helper::Formatter {

/// Fills the places of a composite format text ("{0}/{1}", "{{" and "}}" for braces, "{0,5}" to pad to a
/// width, right-aligned, "{0,-5}" left-aligned, "{0:fmt}" accepted with the format part ignored, as the
/// arguments are texts already).
class CompositeFormat {
public:
    /// The filled text, or none when the braces are malformed or a place names an argument that is not
    /// given; the reason then goes to `error`. Never throws.
    static std::optional<std::string> TryFormat(std::string_view format, const std::vector<std::string>& args,
                                                std::string& error);
};

} // namespace Brasko::Module::Localization::Helper::Formatter
