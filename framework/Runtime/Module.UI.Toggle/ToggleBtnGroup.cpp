/*
 * Keeps a list of child buttons and moves the single "on" state between them. Collect fills the
 * list and Initialize sets every button without raising events; Toggle handles later switches and
 * raises them. Index, current button and each button's own flag describe the same choice, so they
 * are changed together.
 */
#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"

#include <algorithm>

#include "framework/Runtime/Module.UI.Toggle/ToggleBtn.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::UI::Toggle {

ENGINE_REGISTER(ToggleBtnGroup);

void ToggleBtnGroup::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("initOnStart", initOnStart);
    r.Field("initialIndex", initialIndex);
    r.Field("onToggle", onToggle);
    r.Field("onToggleId", onToggleId);
    r.Field("onToggleObject", onToggleObject);
    r.Method("ToggleLeft", &ToggleBtnGroup::ToggleLeft);
    r.Method("ToggleRight", &ToggleBtnGroup::ToggleRight);
    r.Method("Refresh", &ToggleBtnGroup::Refresh);
}

void ToggleBtnGroup::Collect() {
    // Starts a fresh list, so collecting again neither duplicates buttons nor keeps removed ones.
    toggles.emplace();
    // A group set up before it is shown (a settings row loads its value first) gathers its hidden buttons;
    // a shown group leaves out the buttons that are hidden.
    const bool shown = GetGameObject()->ActiveInHierarchy();
    for (ToggleBtn* t : GetComponentsInChildren<ToggleBtn>(!shown))
        toggles->emplace_back(t);
}

void ToggleBtnGroup::Awake() {
    Collect();
}

void ToggleBtnGroup::Start() {
    if (!initOnStart)
        return;
    Initialize(initialIndex);
    // Start announces the index only; the id and object events are left to Toggle.
    onToggle.Invoke(currIndex_);
}

void ToggleBtnGroup::Initialize(int index) {
    // Initialize may be called before Awake has collected the buttons.
    if (!toggles)
        Collect();
    if (toggles->empty())
        return;
    // With three buttons, index 5 or -1 selects button 0.
    currIndex_ = index >= 0 && index < Count() ? index : 0;
    for (int i = 0; i < Count(); ++i)
        if (ToggleBtn* t = (*toggles)[i].Get())
            t->Initialize(this, i == currIndex_);
    currToggle = (*toggles)[currIndex_];
}

void ToggleBtnGroup::Refresh() {
    Collect();
    // The position is kept, not the button: if an earlier sibling has gone, the same index now
    // selects the next button along.
    Initialize(currIndex_);
}

void ToggleBtnGroup::Toggle(ToggleBtn* target) {
    // A zero count also covers a list not yet collected, so it can be dereferenced below. Choosing
    // the current button again raises nothing.
    if (Count() == 0 || !target || target == currToggle.Get())
        return;
    auto it =
        std::find_if(toggles->begin(), toggles->end(), [target](const auto& t) { return t.Get() == target; });
    if (it == toggles->end())
        return;
    int index = static_cast<int>(it - toggles->begin());
    // The old button goes off before the new one goes on, and the flag checks keep a hook from
    // running for a state already shown.
    if (ToggleBtn* current = currToggle.Get(); current && current->IsEnabled()) {
        current->SetIsEnabled(false);
        current->OnToggleStateChanged(false);
    }
    currToggle = target;
    if (!target->IsEnabled()) {
        target->SetIsEnabled(true);
        target->OnToggleStateChanged(true);
    }
    // Index and current button are both up to date before the first event, so listeners can query
    // the group.
    currIndex_ = index;
    onToggle.Invoke(index);
    onToggleId.Invoke(target->Id());
    onToggleObject.Invoke(target);
}

void ToggleBtnGroup::ToggleIndex(int delta) {
    int n = Count();
    if (n == 0)
        return;
    // Wraps at both ends: with three buttons at index 0, -1 gives 2. The second remainder handles
    // steps larger than the count: -5 gives -2 first, then 1.
    int i = ((delta + n + currIndex_) % n + n) % n;
    Toggle((*toggles)[i].Get());
}

} // namespace Brasko::Module::UI::Toggle
