#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"
#include "platform/tasks/Task.h"

namespace Tovrin::Module::UI::Selection {

/// Brings the focus back to the event system's first selected object when a pad takes over and nothing is
/// selected, so a pad player is never left without a selection.
class RevertToLastSelectedOnDeviceChanged : public Engine::Behaviour {
public:
    Shared::StringVariable* currScheme = nullptr;

    void OnCurrentSchemeChanged(const std::string& scheme);
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tasks::Task<void> Regain();

    Engine::Subscription schemeSub_;
};

} // namespace Tovrin::Module::UI::Selection
