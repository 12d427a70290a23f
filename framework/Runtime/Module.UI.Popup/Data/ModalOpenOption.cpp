/*
 * Names the option's five fields to the reflector, so that a component holding an option can
 * reflect it as one field.
 */
#include "framework/Runtime/Module.UI.Popup/Data/ModalOpenOption.h"

#include "platform/engine/Reflector.h"

namespace Brasko::Module::UI::Popup::Data {

void ModalOpenOption::Reflect(Engine::Reflector& r) {
    r.Field("useLocale", useLocale);
    r.Field("title", title);
    r.Field("desc", desc);
    r.Field("ok", ok);
    r.Field("ng", ng);
}

} // namespace Brasko::Module::UI::Popup::Data
