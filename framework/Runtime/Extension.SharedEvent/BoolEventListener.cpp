#include "framework/Runtime/Extension.SharedEvent/BoolEventListener.h"

#include "platform/engine/TypeRegistry.h"

namespace Brasko::Extension::SharedEvent {

ENGINE_REGISTER(BoolEventListener);

void BoolEventListener::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("variable", variable);
    r.Field("onTrue", onTrue);
    r.Field("onFalse", onFalse);
}

void BoolEventListener::OnEnable() {
    if (!variable)
        return;
    changed_ = variable->AddListener([this](const bool& value, const bool&) { OnChanged(value); });
}

void BoolEventListener::OnDisable() {
    changed_.Reset();
}

void BoolEventListener::OnChanged(bool value) {
    // A failing callback must not stop the variable's other listeners; the callback list logs it.
    try {
        if (value)
            onTrue.Invoke();
        else
            onFalse.Invoke();
    } catch (...) {
    }
}

} // namespace Brasko::Extension::SharedEvent
