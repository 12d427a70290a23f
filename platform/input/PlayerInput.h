#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/input/CallbackContext.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputSystem.h"

namespace Engine {

class InputActionAsset;
class InputActionMap;

/// One action's callback list: every phase of the action (started, performed, canceled) invokes it with
/// the callback context.
struct PlayerInputActionEvent {
    /// "Map/Action" or an action name.
    std::string action;
    Event<CallbackContext> onAction;

    void Reflect(Reflector& r);
};

/// The player's seat at the input system: enables the actions of its asset while enabled, hands every
/// action phase to the callback lists set in content, and follows the control scheme: when the player
/// uses a device of another scheme, the scheme switches and controls-changed runs with its name. When
/// it starts, it announces its first scheme once the same way.
class PlayerInput : public Behaviour {
public:
    InputActionAsset* actions = nullptr;
    /// The scheme it starts with; empty: the first scheme of the asset.
    std::string defaultControlScheme;
    /// The map it enables; empty: every map.
    std::string defaultActionMap;
    bool neverAutoSwitchControlSchemes = false;
    std::vector<PlayerInputActionEvent> actionEvents;
    /// Raised with the new scheme's name.
    Event<std::string> onControlsChanged;
    /// Raised when the last device of the current scheme goes away, and when one comes back.
    Event<> onDeviceLost;
    Event<> onDeviceRegained;

    const std::string& CurrentControlScheme() const { return scheme_; }
    /// Switches to `name` (raising controls-changed when it differs); false for a scheme the asset lacks.
    bool SwitchCurrentControlScheme(const std::string& name);
    InputActionMap* CurrentActionMap() const;

    void Reflect(Reflector& r) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnDeviceUsed(InputDevice& device);
    void OnDeviceChanged(InputDevice& device, bool added);
    bool SchemeHasDevice() const;
    void Subscribe();
    void EnableActions(bool enable);

    std::string scheme_;
    bool lost_ = false;
    // Held while enabled: the actions' phases and the device listeners.
    std::vector<Subscription> subscriptions_;
};

} // namespace Engine
