#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine::UI {

class Toggle;

/// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one once any is on.
class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff = v; }
    bool AnyTogglesOn() const;
    /// The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    /// The first toggle that is on; null when none is.
    Toggle* GetFirstActiveToggle() const;
    /// Turns every toggle off, raising their events unless told not to.
    void SetAllTogglesOff(bool sendCallback = true);
    /// Turns the others off because `toggle` came on.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);

    void Reflect(Reflector& r) override;

    bool allowSwitchOff = false;

private:
    friend class Toggle;
    void Join(Toggle& t);
    void Leave(Toggle& t);

    std::vector<Toggle*> toggles_; // the enabled toggles naming this group, in the order they joined
};

} // namespace Engine::UI
