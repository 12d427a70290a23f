#include "platform/ui/Toggle.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace Engine::UI {

ENGINE_REGISTER(Toggle);

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Joined whether or not the group has woken yet, so that wake order does not matter.
    if (ToggleGroup* g = group.Get())
        g->Join(*this);
    // A second toggle that starts on in a group turns the earlier ones off.
    if (isOn && group.Get())
        group->NotifyToggleOn(*this, false);
    ShowCheck();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group.Get())
        g->Leave(*this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group.Get())
        old->Leave(*this);
    group = g;
    if (g && IsActiveAndEnabled()) {
        g->Join(*this);
        if (isOn)
            g->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn == on)
        return;
    // The group's last toggle on stays on unless the group allows none.
    ToggleGroup* g = IsActiveAndEnabled() ? group.Get() : nullptr;
    if (!on && g && !g->allowSwitchOff)
        return;
    isOn = on;
    if (on && g)
        g->NotifyToggleOn(*this, notify);
    ShowCheck();
    if (notify)
        onValueChanged.Invoke(isOn);
}

void Toggle::ShowCheck() {
    if (Graphic* g = graphic.Get())
        g->SetEnabled(isOn);
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button == PointerButton::Left)
        Flip();
}

void Toggle::OnSubmit(BaseEventData&) {
    Flip();
}

void Toggle::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("isOn", isOn);
    r.Field("graphic", graphic);
    r.Field("group", group);
    r.Field("onValueChanged", onValueChanged);
    r.Method("SetIsOn", &Toggle::SetIsOn);
    r.Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

} // namespace Engine::UI
