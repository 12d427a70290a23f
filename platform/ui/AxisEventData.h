#pragma once

#include "platform/engine/Math/Vector2.h"
#include "platform/ui/BaseEventData.h"

namespace Engine::UI {

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

/// A navigation step (arrow keys, stick, d-pad) sent to the selected object.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    MoveDirection moveDir = MoveDirection::None;
    Vector2 moveVector;
};

} // namespace Engine::UI
