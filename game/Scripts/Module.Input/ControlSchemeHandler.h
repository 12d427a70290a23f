#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Module::Input {

/// Publishes the player's control scheme in a shared text variable. Sits beside the player input, whose
/// controls-changed notification is bound to OnControlsChanged in scene data; the input asset names its
/// schemes with the texts below, which every follower compares against.
class ControlSchemeHandler : public Engine::Behaviour {
public:
    static constexpr const char* Keyboard = "keyboard";
    static constexpr const char* Touch = "touch";
    static constexpr const char* Gamepad = "gamepad";
    static constexpr const char* NintendoSwitch = "switch";

    Shared::StringVariable* currentControlScheme = nullptr;

    bool IsInitialized() const { return isInitialized_; }
    /// `scheme` is the player input's current scheme name.
    void OnControlsChanged(const std::string& scheme);
    void UpdateScheme(const std::string& scheme);

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;

private:
    bool isInitialized_ = false;
};

} // namespace Tovrin::Module::Input
