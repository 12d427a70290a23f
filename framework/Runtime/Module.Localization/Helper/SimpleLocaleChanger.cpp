/*
 * Exposes a call without parameters through reflection, which asks the localization singleton for
 * the language stored on the component.
 */
#include "framework/Runtime/Module.Localization/Helper/SimpleLocaleChanger.h"

#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Localization::Helper {

ENGINE_REGISTER(SimpleLocaleChanger);

void SimpleLocaleChanger::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("language", language);
    r.Method("ChangeLanguage", &SimpleLocaleChanger::ChangeLanguage);
}

void SimpleLocaleChanger::ChangeLanguage() {
    LocalizationSingleton* singleton = nullptr;
    // Without a singleton the call does nothing; the singleton itself ignores a language that is
    // already current or has no table.
    if (LocalizationSingleton::TryGetInstance(singleton))
        singleton->ChangeLanguage(static_cast<int>(language));
}

} // namespace Brasko::Module::Localization::Helper
