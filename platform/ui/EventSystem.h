#pragma once

#include <array>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Engine::UI {

/// Turns pointer and navigation input into interface events and keeps the one selected object.
/// Input code calls PointerMove/PointerDown/PointerUp/Scroll with screen points (pixels, origin bottom
/// left) and Move/Submit/Cancel for keys and gamepads; tests call the same functions.
///
/// Hits honour raycast targets, canvas groups that do not block raycasts, inactive objects and drawing
/// order: the element drawn last (on top) is hit first. A click is a press and a release on the same
/// handler. Selecting the object that is already selected sends nothing.
class EventSystem : public Behaviour {
public:
    /// The event system enabled first among those enabled now; null when there is none.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    GameObject* FirstSelectedGameObject() const { return firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected = object; }
    /// Deselects the old object (OnDeselect) and selects the new one (OnSelect); nothing when unchanged.
    /// A handler may select again from inside; that nested selection takes effect at once.
    void SetSelectedGameObject(GameObject* object);
    bool AlreadySelecting() const { return selectingDepth_ > 0; }

    /// Every element under the point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    /// Whether the pointer's last position is over an interface element.
    bool IsPointerOverGameObject() const;

    void PointerMove(Vector2 position);
    void PointerDown(Vector2 position, PointerButton button = PointerButton::Left);
    void PointerUp(Vector2 position, PointerButton button = PointerButton::Left);
    void Scroll(Vector2 position, Vector2 delta);
    /// A navigation step sent to the selected object.
    void Move(MoveDirection direction);
    void Submit();
    void Cancel();
    /// A press and release at one point, as a tap.
    void Click(Vector2 position, PointerButton button = PointerButton::Left);

    void Reflect(Reflector& r) override;

    Ref<GameObject> firstSelected;
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    PointerEventData& Button(PointerButton b) { return buttons_[static_cast<int>(b)]; }
    GameObject* TopHit(Vector2 position, RaycastResult& hit);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* pressed);

    Ref<GameObject> selected_;
    int selectingDepth_ = 0;
    std::array<PointerEventData, 3> buttons_;
    PointerEventData hover_;
    Vector2 lastPosition_;
    bool hasPosition_ = false;
};

} // namespace Engine::UI
