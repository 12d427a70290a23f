#pragma once

#include <string>

namespace Engine {

class InputAction;
class InputActionAsset;
class Reflector;

/// Content's way to name one action: {"actions": {"asset": "Input/Controls"}, "action": "UI/Undo"}.
struct InputActionReference {
    InputActionAsset* actions = nullptr;
    std::string action;

    /// The action, or none when the asset or the action is missing.
    InputAction* Action() const;
    explicit operator bool() const { return Action() != nullptr; }

    void Reflect(Reflector& r);
};

} // namespace Engine
