/*
 * Restores a selection after a change to the gamepad or switch scheme finds nothing selected. The
 * scheme listener, held between OnEnable and OnDisable, starts Regain, which waits two frames and
 * then selects the event system's own first object.
 */
#include "game/Scripts/Module.UI/Selection/RevertToLastSelectedOnDeviceChanged.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"
#include "platform/ui/EventSystem.h"

namespace Tovrin::Module::UI::Selection {

ENGINE_REGISTER(RevertToLastSelectedOnDeviceChanged);

void RevertToLastSelectedOnDeviceChanged::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("currScheme", currScheme);
}

void RevertToLastSelectedOnDeviceChanged::OnEnable() {
    if (currScheme)
        schemeSub_ = currScheme->AddListener(
            *this, [this](const std::string& scheme, const std::string&) { OnCurrentSchemeChanged(scheme); });
}

void RevertToLastSelectedOnDeviceChanged::OnDisable() {
    schemeSub_.Reset();
}

void RevertToLastSelectedOnDeviceChanged::OnCurrentSchemeChanged(const std::string& scheme) {
    if (scheme == "gamepad" || scheme == "switch")
        Regain().Forget();
}

Tasks::Task<void> RevertToLastSelectedOnDeviceChanged::Regain() {
    auto* system = Engine::UI::EventSystem::Current();
    if (!system || system->CurrentSelectedGameObject())
        co_return;
    // Held as a Ref across the wait, because a raw pointer could dangle if the system were
    // destroyed meanwhile. The selection goes to this same system even if another has become
    // current.
    Engine::Ref<Engine::UI::EventSystem> remembered(system);
    co_await Tasks::Frames(2, this);
    // With no current event system after the wait, nothing is selected, even if the remembered one
    // still resolves.
    if (!Engine::UI::EventSystem::Current())
        co_return;
    if (auto* first = remembered.Get())
        first->SetSelectedGameObject(first->FirstSelectedGameObject());
}

} // namespace Tovrin::Module::UI::Selection
