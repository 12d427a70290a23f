/*
 * Holds one button's on/off state and reports changes to the concrete button's hook, while clicks
 * are passed up to the group.
 */
#include "framework/Runtime/Module.UI.Toggle/ToggleBtn.h"

#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"
#include "platform/engine/Reflector.h"

namespace Brasko::Module::UI::Toggle {

void ToggleBtn::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("Id", id);
    r.Method("OnClick", &ToggleBtn::OnClick);
}

void ToggleBtn::SetGroup(ToggleBtnGroup* group) {
    group_ = group;
}

void ToggleBtn::Initialize(ToggleBtnGroup* g, bool isOn) {
    SetGroup(g);
    isEnabled_ = isOn;
    // Runs even when the state is unchanged, so the visuals match from the start; group and flag
    // are set first for the hook to read.
    OnToggleStateChanged(isOn);
}

void ToggleBtn::Toggle(bool isOn, bool forceInitialize) {
    if (!forceInitialize && isOn == isEnabled_)
        return;
    isEnabled_ = isOn;
    OnToggleStateChanged(isOn);
}

void ToggleBtn::OnClick() {
    // The button does not switch itself: the group must also turn the previous one off.
    if (auto* g = Group())
        g->Toggle(this);
}

} // namespace Brasko::Module::UI::Toggle
