#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

/// A plain button: a left click, or a submit while selected, raises onClick when it is interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

    void Reflect(Reflector& r) override;

    Event<> onClick;

protected:
    void Update() override;

private:
    void Press();
    float pressedShowing_ = 0.0f; // seconds left of the pressed look after a submit
};

} // namespace Engine::UI
