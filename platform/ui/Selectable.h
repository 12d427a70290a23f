#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Navigation.h"

namespace Engine::UI {

/// The states a selectable element shows.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

/// Base of the elements the selection can rest on. It follows the pointer (hover, press) and the
/// selection, and calls DoStateTransition whenever its state changes; the default transition tints the
/// target graphic. Subclasses override DoStateTransition for other looks; a transition may select the
/// element (or another) from inside, which sends the nested transition at once.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };

    /// Every enabled selectable, in the order enabled.
    static const std::vector<Selectable*>& AllSelectables();

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    /// Makes this the event system's selected object.
    void Select();

    /// The best selectable in a world direction: ahead of this one's edge, closest and most in line.
    Selectable* FindSelectable(Vector3 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

    void Reflect(Reflector& r) override;

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    Navigation navigation;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Shows `state`; the engine calls it on every change and, instantly, when the element is enabled.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Recomputes the state and transitions to it.
    void EvaluateAndTransition();
    bool IsPointerDown() const { return isPointerDown_; }
    bool IsPointerInside() const { return isPointerInside_; }
    bool HasSelection() const { return hasSelection_; }

private:
    void Navigate(AxisEventData& e, Selectable* target);
    Selectable* FindAlong(Vector3 localDirection, Navigation::Mode axis,
                          const Ref<Selectable>& explicitTarget) const;

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

} // namespace Engine::UI
