#pragma once

#include <string>

#include "framework/Runtime/Module.Localization/Architecture/ILocaleChangedEventListener.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Label;
}

namespace Brasko::Module::Localization::Helper {

namespace Formatter {
class ILocalizedFormatter;
}

/// Shows the current language's text of `key` on the rich-text label beside it, with the language's font;
/// optionally fills the text's format places from a formatter on the same object.
class LocalizedLabel : public Engine::Behaviour, public Architecture::ILocaleChangedEventListener {
public:
    std::string key;
    int fontMaterialId = 0;
    bool loadOnEnable = true;
    bool useFormatter = false;

    std::string LocaleKey() const override { return key; }
    bool IsEnabled() const override { return Enabled(); }
    void OnLocaleUpdated(const std::string& localizedString,
                         const Architecture::LocaleFontData* fontAsset) override;

    /// Looks the key up again and shows it; returns the label's resulting text.
    std::string Reload();
    /// Points the label at another key and shows it; returns the text now shown, already formatted.
    std::string ChangeKey(const std::string& otherKey);
    Engine::UI::Label* Label() const { return label_.Get(); }

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::string Format(const std::string& text);

    Engine::Ref<Engine::UI::Label> label_;
    Engine::Ref<Formatter::ILocalizedFormatter> _formatter;
};

} // namespace Brasko::Module::Localization::Helper
