#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Event.h"
#include "platform/shared/Variable.h"
#include "platform/tasks/Task.h"

namespace Tovrin::Module::UI {

/// Keeps keyboard and pad focus alive around a screen: selects its object when enabled, may give the
/// previous selection back when disabled, and selects its object again once the selection is lost and a pad
/// takes over, the player submits, or a device comes back.
class SelectableUtility : public Engine::Behaviour {
public:
    Shared::VoidEvent* onSubmit = nullptr;
    Shared::VoidEvent* onDeviceRegained = nullptr;
    Shared::StringVariable* currScheme = nullptr;
    bool selectOnEnable = true;
    bool selectAgainOnRegainFocus = true;
    bool reselectPreviousOnDisable = false;
    Engine::Ref<Engine::GameObject> selectable;
    Engine::Ref<Engine::GameObject> prevSelectable;

    void OnSubmit();
    void OnDeviceRegained();
    void OnCurrentSchemeChanged(const std::string& scheme);

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tasks::Task<void> Regain();

    Engine::Subscription submitSub_, regainSub_, schemeSub_;
};

} // namespace Tovrin::Module::UI
