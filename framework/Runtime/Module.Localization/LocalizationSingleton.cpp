/*
 * Selects the text table that matches the shared language variable and pushes its texts and font
 * to the listeners in the scene. Init and ChangeLanguage both set the variable first and then call
 * UpdateLocale, which derives currLocale from it, so that order must be kept. The lookups read
 * only currLocale and give NullString or a null font until a table has been selected.
 */
#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"

#include "framework/Runtime/Module.Localization/Architecture/ILocaleChangedEventListener.h"
#include "framework/Runtime/Module.Localization/Architecture/LocaleSO.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Localization {

using Architecture::ILocaleChangedEventListener;
using Architecture::LocaleSO;

ENGINE_REGISTER(LocalizationSingleton);

void LocalizationSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("locales", locales);
    r.Field("currLangId", currLangId);
}

int LocalizationSingleton::CurrLang() const {
    return currLangId ? currLangId->Value() : NoLanguage;
}

// Null entries are skipped, and the first table in list order wins when two have the same
// language.
const LocaleSO* LocalizationSingleton::FindLocale(int language) const {
    for (const LocaleSO* locale : locales)
        if (locale && static_cast<int>(locale->Language) == language)
            return locale;
    return nullptr;
}

void LocalizationSingleton::Init() {
    if (!currLangId) {
        // Without the variable there is no language to choose; the labels show NullString.
        Engine::Log::Error("LocalizationSingleton on " + GetGameObject()->Path() +
                           ": field \"currLangId\" is not set");
        UpdateLocale();
        return;
    }
    // Only an unset variable takes the device language, so a stored choice that has been restored
    // is kept.
    if (currLangId->Value() == NoLanguage)
        currLangId->SetValue(static_cast<int>(Engine::Application::DeviceLanguage()));
    // Applies to a stored language as well as the device's. With tables for Korean and English, in
    // that order, a French device ends up with Korean, and the variable itself is changed so that
    // it agrees with the table shown.
    if (!FindLocale(currLangId->Value()) && !locales.empty() && locales.front())
        currLangId->SetValue(static_cast<int>(locales.front()->Language));
    UpdateLocale();
}

void LocalizationSingleton::ChangeLanguage(int language) {
    // Refusing a language without a table keeps the variable and currLocale on the present one;
    // otherwise UpdateLocale would select null and every text would turn into NullString.
    if (!currLangId || language == currLangId->Value() || !FindLocale(language))
        return;
    currLangId->SetValue(language);
    UpdateLocale();
}

std::string LocalizationSingleton::GetLocalizedString(const std::string& key) const {
    if (!currLocale || key.empty())
        return NullString;
    const std::string* text = currLocale->TextDict.Find(key);
    return text ? *text : NullString;
}

std::string LocalizationSingleton::GetLocalizedStringStatic(const std::string& key) {
    LocalizationSingleton* self = nullptr;
    return TryGetInstance(self) ? self->GetLocalizedString(key) : NullString;
}

const Architecture::LocaleFontData* LocalizationSingleton::GetFontAssetStatic() {
    LocalizationSingleton* self = nullptr;
    if (!TryGetInstance(self) || !self->currLocale)
        return nullptr;
    // Points into the table asset rather than at a copy, so the result is tied to that asset's
    // lifetime.
    return &self->currLocale->FontData;
}

void LocalizationSingleton::UpdateLocale() {
    // May select null; listeners are still notified then, with NullString and no font.
    currLocale = FindLocale(CurrLang());
    const Architecture::LocaleFontData* font = currLocale ? &currLocale->FontData : nullptr;
    // Visited per behaviour, as scene code expects: an object with k behaviours gets k updates, and only
    // the first listener on an object is ever told.
    std::vector<Engine::Ref<Engine::Behaviour>> behaviours;
    for (Engine::Behaviour* b : Engine::FindObjectsOfType<Engine::Behaviour>(false))
        behaviours.emplace_back(b);
    // The list is complete before the first callback runs, and a behaviour whose Ref no longer
    // resolves by its turn is skipped.
    for (const auto& ref : behaviours) {
        Engine::Behaviour* b = ref.Get();
        if (!b)
            continue;
        auto* listener = b->GetComponent<ILocaleChangedEventListener>();
        // A disabled listener misses this push; LocalizedLabel catches up in OnEnable if
        // loadOnEnable is set.
        if (listener && listener->IsEnabled())
            listener->OnLocaleUpdated(GetLocalizedString(listener->LocaleKey()), font);
    }
}

} // namespace Brasko::Module::Localization
