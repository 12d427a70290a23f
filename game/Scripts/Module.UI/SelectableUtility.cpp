/*
 * Selects a configured object on enable and selects it again when the event system has lost its
 * selection. Submit, a regained device and a change to the gamepad or switch scheme all lead to
 * Regain, which checks the selection, waits two frames and then sets it. The subscriptions last
 * from OnEnable to OnDisable, and prevSelectable carries the earlier selection from one to the
 * other.
 */
#include "game/Scripts/Module.UI/SelectableUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"
#include "platform/ui/EventSystem.h"

namespace Tovrin::Module::UI {

ENGINE_REGISTER(SelectableUtility);

void SelectableUtility::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("onSubmit", onSubmit);
    r.Field("onDeviceRegained", onDeviceRegained);
    r.Field("currScheme", currScheme);
    r.Field("selectOnEnable", selectOnEnable);
    r.Field("selectAgainOnRegainFocus", selectAgainOnRegainFocus);
    r.Field("reselectPreviousOnDisable", reselectPreviousOnDisable);
    r.Field("selectable", selectable);
    r.Method("OnSubmit", &SelectableUtility::OnSubmit);
    r.Method("OnDeviceRegained", &SelectableUtility::OnDeviceRegained);
}

void SelectableUtility::OnEnable() {
    if (onSubmit)
        submitSub_ = onSubmit->AddListener(*this, [this] { OnSubmit(); });
    if (onDeviceRegained)
        regainSub_ = onDeviceRegained->AddListener(*this, [this] { OnDeviceRegained(); });
    if (currScheme)
        schemeSub_ = currScheme->AddListener(
            *this, [this](const std::string& scheme, const std::string&) { OnCurrentSchemeChanged(scheme); });
    auto* system = Engine::UI::EventSystem::Current();
    if (selectOnEnable && selectable.Get() && system) {
        // Must be read before the next line, which replaces the current selection.
        prevSelectable = Engine::Ref<Engine::GameObject>(system->CurrentSelectedGameObject());
        system->SetSelectedGameObject(selectable.Get());
    }
}

void SelectableUtility::OnDisable() {
    submitSub_.Reset();
    regainSub_.Reset();
    schemeSub_.Reset();
    if (reselectPreviousOnDisable)
        if (auto* system = Engine::UI::EventSystem::Current())
            system->SetSelectedGameObject(prevSelectable.Get());
}

void SelectableUtility::OnSubmit() {
    // Nothing awaits the task, so the handler returns while the two-frame wait is still running.
    Regain().Forget();
}

void SelectableUtility::OnDeviceRegained() {
    Regain().Forget();
}

void SelectableUtility::OnCurrentSchemeChanged(const std::string& scheme) {
    // The names are compared exactly, case included; a change to another scheme leaves the
    // selection alone.
    if (scheme == "gamepad" || scheme == "switch")
        Regain().Forget();
}

Tasks::Task<void> SelectableUtility::Regain() {
    auto* system = Engine::UI::EventSystem::Current();
    // An existing selection ends the task here, so a signal that arrives while the focus is intact
    // does not move it.
    if (!system || !selectAgainOnRegainFocus || system->CurrentSelectedGameObject())
        co_return;
    co_await Tasks::Frames(2, this);
    // The event system is fetched again because the pointer taken before the wait may no longer be
    // valid two frames later.
    if (auto* now = Engine::UI::EventSystem::Current())
        now->SetSelectedGameObject(selectable.Get());
}

} // namespace Tovrin::Module::UI
