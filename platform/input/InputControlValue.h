#pragma once

#include "platform/engine/Math/Vector2.h"

namespace Engine {

/// A control's current value: a button or axis in x, or a 2-D vector.
struct InputControlValue {
    Vector2 value;
    bool isVector = false;

    float Magnitude() const { return isVector ? value.Magnitude() : (value.x < 0.0f ? -value.x : value.x); }
};

} // namespace Engine
