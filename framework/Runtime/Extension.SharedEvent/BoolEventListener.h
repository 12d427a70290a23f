#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/shared/Variable.h"

namespace Brasko::Extension::SharedEvent {

/// Turns a shared boolean variable into two callback lists: a change to true runs onTrue, a change to
/// false runs onFalse. It listens only while enabled and does not report the current value on enable.
class BoolEventListener : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    Shared::BoolVariable* variable = nullptr;
    Engine::Event<> onTrue;
    Engine::Event<> onFalse;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChanged(bool value);

    // Held while enabled; it ends the listener of the variable listened to, wherever the field points now.
    Engine::Subscription changed_;
};

} // namespace Brasko::Extension::SharedEvent
