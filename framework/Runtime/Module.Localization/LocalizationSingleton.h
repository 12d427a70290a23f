#pragma once

#include <string>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Module.Initialization/Base/ILateInitRequired.h"
#include "platform/engine/Application.h"
#include "platform/shared/Variable.h"

namespace Brasko::Module::Localization {

namespace Architecture {
class LocaleSO;
class LocaleFontData;
} // namespace Architecture

/// Keeps the language tables and the current language (a shared variable the preferences persist),
/// chooses the language at start-up and pushes texts and the language's font to every label when the
/// language changes. A missing key, table or language shows NullString, never fails.
class LocalizationSingleton : public Core::MonoSingleton<LocalizationSingleton>,
                              public Initialization::Base::ILateInitRequired {
public:
    static constexpr const char* NullString = "@null@";
    /// The language number that means "none chosen yet" (the variable asset's initial value).
    static constexpr int NoLanguage = static_cast<int>(Engine::SystemLanguage::Unknown);

    /// The tables; the first is the fallback language.
    std::vector<const Architecture::LocaleSO*> locales;
    Shared::IntVariable* currLangId = nullptr;

    /// After the preferences (Priority 100) have restored the stored language.
    int Priority() const override { return 0; }
    void Init() override;

    int CurrLang() const;
    /// Switches to `language` when it differs from the current one and a table has it.
    void ChangeLanguage(int language);
    std::string GetLocalizedString(const std::string& key) const;
    static std::string GetLocalizedStringStatic(const std::string& key);
    /// The current table's font data; none without a singleton or a current table.
    static const Architecture::LocaleFontData* GetFontAssetStatic();
    /// Re-selects the current table and notifies every label on an active object.
    void UpdateLocale();
    const Architecture::LocaleSO* CurrLocale() const { return currLocale; }

    void Reflect(Engine::Reflector& r) override;

private:
    const Architecture::LocaleSO* FindLocale(int language) const;

    const Architecture::LocaleSO* currLocale = nullptr;
};

} // namespace Brasko::Module::Localization
