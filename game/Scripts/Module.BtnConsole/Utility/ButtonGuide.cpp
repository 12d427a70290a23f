/*
 * Passes its own enabling and disabling on to the shortcut; layer and shortcut should stay
 * unchanged in between, since the removal uses their values at that moment.
 */
#include "game/Scripts/Module.BtnConsole/Utility/ButtonGuide.h"

#include "game/Scripts/Module.Input/SO_Shortcut.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::BtnConsole::Utility {

ENGINE_REGISTER(ButtonGuide);

void ButtonGuide::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("layer", layer);
    r.Field("shortcut", shortcut);
}

void ButtonGuide::OnEnable() {
    if (shortcut)
        shortcut->ToggleOnConsole(layer, true);
}

void ButtonGuide::OnDisable() {
    if (shortcut)
        shortcut->ToggleOnConsole(layer, false);
}

} // namespace Tovrin::Module::BtnConsole::Utility
