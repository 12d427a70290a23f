/*
 * Maps the current language to a toggle index and a clicked toggle back to a language. Before
 * enabling, it reads the language from the localization singleton, or falls back to English, and
 * initializes the toggle group with the matching index. OnToggle goes the other way and asks the
 * singleton to change language. Both directions need the toggles to be in the same order as
 * langList.
 */
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_Locale.h"

#include <algorithm>

#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"
#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::UI::Popup::Setting {

ENGINE_REGISTER(OptionModifier_Locale);

using Brasko::Module::Localization::LocalizationSingleton;

void OptionModifier_Locale::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("group", group);
    r.Field("langList", langList);
    r.Field("currLang", currLang);
    r.Field("currIndex", currIndex);
    r.Method("OnToggle", &OptionModifier_Locale::OnToggle);
}

void OptionModifier_Locale::OnPreEnable() {
    LocalizationSingleton* localization = nullptr;
    currLang = LocalizationSingleton::TryGetInstance(localization)
                   ? localization->CurrLang()
                   : static_cast<int>(Engine::SystemLanguage::English);
    const auto found = std::find(langList.begin(), langList.end(), currLang);
    // With a list of 10 and 23, language 23 gives index 1. When the language is not listed only
    // the index falls back to 0, and currLang keeps the value it read.
    currIndex = found == langList.end() ? 0 : static_cast<int>(found - langList.begin());
    if (auto* g = group.Get())
        g->Initialize(currIndex);
}

void OptionModifier_Locale::OnToggle(int id) {
    if (id < 0 || id >= static_cast<int>(langList.size()))
        return;
    currIndex = id;
    currLang = langList[static_cast<std::size_t>(id)];
    LocalizationSingleton* localization = nullptr;
    if (LocalizationSingleton::TryGetInstance(localization))
        localization->ChangeLanguage(currLang);
}

} // namespace Tovrin::Module::UI::Popup::Setting
