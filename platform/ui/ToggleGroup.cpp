/*
 * Tracks the enabled toggles of a group and switches the others off when one comes on. Toggles add
 * themselves through Join and remove themselves through Leave, so the list holds plain pointers it
 * does not own. Turning a toggle on calls NotifyToggleOn, which updates each other lit member's
 * state and check mark before raising its event.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Toggle.h"

namespace Engine::UI {

ENGINE_REGISTER(ToggleGroup);

void ToggleGroup::Join(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end())
        toggles_.push_back(&t);
}

void ToggleGroup::Leave(Toggle& t) {
    std::erase(toggles_, &t);
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->IsOn())
            on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->IsOn())
            return t;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Copied: an event handler may move toggles between groups.
    auto members = toggles_;
    for (Toggle* t : members) {
        if (t == &toggle || !t->isOn)
            continue;
        // Written directly, because Toggle::Set would refuse to turn an enabled member off while
        // allowSwitchOff is false.
        t->isOn = false;
        t->ShowCheck();
        if (sendCallback)
            t->onValueChanged.Invoke(false);
    }
}

// Does not consult allowSwitchOff, so the group can end with none on.
void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    auto members = toggles_;
    for (Toggle* t : members) {
        if (!t->isOn)
            continue;
        t->isOn = false;
        t->ShowCheck();
        if (sendCallback)
            t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("allowSwitchOff", allowSwitchOff);
    r.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

} // namespace Engine::UI
