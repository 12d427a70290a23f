#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Brasko::Module::Localization::Helper::Formatter {

/// Gives the values that fill a localized text's format places ({0}, {1}, ...).
class ILocalizedFormatter {
public:
    virtual ~ILocalizedFormatter() = default;
    /// None when there is nothing to fill in (the text is then shown as it is).
    virtual std::optional<std::vector<std::string>> GetArgs() = 0;
};

} // namespace Brasko::Module::Localization::Helper::Formatter
