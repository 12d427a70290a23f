#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"

namespace Engine::UI {

/// The pointer button of an event: left 0, right 1, middle 2.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

/// The state of one pointer button as the event system tracks it between down, drag and up.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    double clickTime = -1.0;
    bool eligibleForClick = false;
    bool dragging = false;

    Ref<GameObject> pointerEnter;    // the object the pointer is over
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> rawPointerPress; // the object hit when pressing, handler or not
    Ref<GameObject> pointerDrag;     // the object being dragged
    Ref<GameObject> lastPress;       // the object that took the previous press, for click counts
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
};

} // namespace Engine::UI
