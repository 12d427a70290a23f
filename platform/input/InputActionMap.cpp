/*
 * Owns a group of actions and passes group calls on to each in the order they were added.
 */
#include "platform/input/InputActionMap.h"

namespace Engine {

InputAction& InputActionMap::AddAction(std::string name, InputActionType type) {
    // Each action has its own allocation, so returned references stay valid as the vector grows.
    // Duplicate names are not checked here; FindAction would return the first.
    actions_.push_back(std::make_unique<InputAction>(std::move(name), type, this));
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (auto& a : actions_)
        if (a->Name() == name)
            return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : actions_)
        a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : actions_)
        a->Disable();
}

void InputActionMap::Dispose() {
    for (auto& a : actions_)
        a->Dispose();
}

bool InputActionMap::Enabled() const {
    for (auto& a : actions_)
        if (a->Enabled())
            return true;
    return false;
}

} // namespace Engine
