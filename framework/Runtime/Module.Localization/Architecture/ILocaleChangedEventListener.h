#pragma once

#include <string>

namespace Brasko::Module::Localization::Architecture {

class LocaleFontData;

/// Receives the text of its key and the language's font whenever the language changes.
class ILocaleChangedEventListener {
public:
    virtual ~ILocaleChangedEventListener() = default;
    virtual std::string LocaleKey() const = 0;
    virtual bool IsEnabled() const = 0;
    /// `fontAsset` is none when no language table is current.
    virtual void OnLocaleUpdated(const std::string& localizedString, const LocaleFontData* fontAsset) = 0;
};

} // namespace Brasko::Module::Localization::Architecture
