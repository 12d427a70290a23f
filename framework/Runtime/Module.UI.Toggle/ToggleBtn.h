#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Brasko::Module::UI::Toggle {

class ToggleBtnGroup;

/// One radio-style button of a group; a concrete button shows its state in OnToggleStateChanged.
class ToggleBtn : public Engine::Behaviour {
public:
    ToggleBtnGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleBtnGroup* group);
    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool on) { isEnabled_ = on; }
    int Id() const { return id; }
    void SetId(int value) { id = value; }

    void Initialize(ToggleBtnGroup* g, bool isOn);
    /// Shows `isOn` when it differs from the current state (or always with forceInitialize).
    void Toggle(bool isOn, bool forceInitialize = false);
    /// Switches the group to this button; for binding to the button's click.
    void OnClick();

    void Reflect(Engine::Reflector& r) override;

    int id = 0;

protected:
    virtual void OnToggleStateChanged(bool isOn) = 0;
    friend class ToggleBtnGroup;

private:
    Engine::Ref<ToggleBtnGroup> group_;
    bool isEnabled_ = false;
};

} // namespace Brasko::Module::UI::Toggle
