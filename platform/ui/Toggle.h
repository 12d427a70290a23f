#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class ToggleGroup;

/// An on/off switch: a click or a submit flips it, and its check mark graphic shows while it is on. In
/// a group, turning one on turns the others off, and the last one on stays on unless the group allows
/// none. onValueChanged is raised once for each change.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    /// The same without the event, for code that mirrors a value from elsewhere.
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    void Reflect(Reflector& r) override;

    bool isOn = true;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowCheck();
    void Flip();
};

} // namespace Engine::UI
