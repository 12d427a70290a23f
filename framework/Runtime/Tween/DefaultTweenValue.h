#pragma once

#include "platform/tween/Ease.h"

namespace Engine {
class Reflector;
}

namespace Brasko::Tween {

/// A delay, a duration and an ease, kept together in components.
struct DefaultTweenValue {
    float delay = 0.0f;
    float duration = 1.0f;
    ::Tween::Ease ease = ::Tween::Ease::Linear;

    DefaultTweenValue() = default;
    DefaultTweenValue(float delay_, float duration_, ::Tween::Ease ease_)
        : delay(delay_), duration(duration_), ease(ease_) {}

    void Reflect(Engine::Reflector& r);
};

} // namespace Brasko::Tween
