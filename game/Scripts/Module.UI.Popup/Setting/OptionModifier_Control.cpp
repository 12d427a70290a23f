/*
 * Links the control method toggles to a shared variable: OnPreEnable sets the group from the
 * stored value, and OnToggle, bound by name through reflection, writes the chosen id back.
 */
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_Control.h"

#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::UI::Popup::Setting {

ENGINE_REGISTER(OptionModifier_Control);

void OptionModifier_Control::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("group", group);
    r.Field("controlMethod", controlMethod);
    r.Method("OnToggle", &OptionModifier_Control::OnToggle);
}

void OptionModifier_Control::OnPreEnable() {
    // Without a variable the group starts at 0, the on-screen pad.
    if (auto* g = group.Get())
        g->Initialize(controlMethod ? controlMethod->Value() : 0);
}

void OptionModifier_Control::OnToggle(int id) {
    if (controlMethod)
        controlMethod->SetValue(id);
}

} // namespace Tovrin::Module::UI::Popup::Setting
