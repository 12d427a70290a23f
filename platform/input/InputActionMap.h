#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAction.h"

namespace Engine {

/// A named group of actions that are enabled, disabled and disposed of together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    InputAction& AddAction(std::string name, InputActionType type);
    /// None when the map has no action of that name.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }

    void Enable();
    void Disable();
    void Dispose();
    /// True when any of its actions is enabled.
    bool Enabled() const;

private:
    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

} // namespace Engine
