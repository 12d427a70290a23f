#pragma once

#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/input/CallbackContext.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputTypes.h"

namespace Engine {

class InputActionMap;
class InputDevice;

/// A named action with its bindings. While enabled it follows its controls every time the input system
/// takes an event, and tells its listeners when its phase changes (see InputActionPhase for the order).
/// When several bindings are active, the strongest one drives the value.
class InputAction {
public:
    using Listener = Signal<const CallbackContext&>;

    InputAction(std::string name, InputActionType type, InputActionMap* map = nullptr);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name_; }
    InputActionType Type() const { return type_; }
    InputActionMap* Map() const { return map_; }
    const std::vector<InputBinding>& Bindings() const { return bindings_; }
    InputAction& AddBinding(InputBinding binding);

    bool Enabled() const { return enabled_; }
    /// Takes the current state of the controls as the starting point: a key already held does not start
    /// the action until it is pressed again.
    void Enable();
    /// A started or performed action is canceled first.
    void Disable();
    /// Drops every listener and disables the action.
    void Dispose();

    InputActionPhase Phase() const { return enabled_ ? phase_ : InputActionPhase::Disabled; }
    Listener& Started() { return started_; }
    Listener& Performed() { return performed_; }
    Listener& Canceled() { return canceled_; }

    /// The current value (float, bool or Vector2).
    template <class T> T ReadValue() const { return Context(phase_).ReadValue<T>(); }
    bool IsPressed() const { return ReadValue<float>() >= pressPoint_ && enabled_; }

    /// Follows the controls once; called by the input system after every event.
    void Evaluate();
    /// Back to rest without telling anyone (a new world).
    void ResetState();

private:
    struct Reading {
        Vector2 value;
        const InputDevice* device = nullptr;
    };
    Reading ReadBindings() const;
    Reading ReadBinding(const InputBinding& binding) const;
    CallbackContext Context(InputActionPhase phase) const;
    void Fire(InputActionPhase phase, Listener& listeners);
    bool IsActive(Vector2 value) const;

    std::string name_;
    InputActionType type_;
    InputActionMap* map_;
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Waiting;
    Vector2 value_;
    std::string device_;
    float pressPoint_ = 0.5f;
    Listener started_, performed_, canceled_;
};

} // namespace Engine
