/*
 * Decides whether a settings row appears on the given platform and has its modifiers load their
 * values first.
 */
#include "game/Scripts/Module.UI.Popup/Setting/Base/OptionModule.h"

#include "game/Scripts/Module.UI.Popup/Setting/Base/IOptionModifier.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::UI::Popup::Setting::Base {

ENGINE_REGISTER(OptionModule);

void OptionModule::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("activePlatform", activePlatform);
}

void OptionModule::Activate(Data::PlatformFlag platform) {
    // A mask of 12 (Linux 4 and Android 8) shares bit 8 with Android and shows the row; the
    // default mask of 0 hides it everywhere.
    if (!Data::Overlaps(activePlatform, platform)) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Runs while a hidden row is still inactive, so its controls hold the stored values by the
    // time it is switched on.
    for (auto* modifier : GetComponents<IOptionModifier>())
        modifier->OnPreEnable();
    GetGameObject()->SetActive(true);
}

} // namespace Tovrin::Module::UI::Popup::Setting::Base
