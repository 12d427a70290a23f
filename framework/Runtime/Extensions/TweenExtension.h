#pragma once

#include "platform/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Brasko::Data {
class ShakeTweenConfig;
}

namespace Brasko::Extensions {

/// Shakes driven by a shake preset: its duration, strength, vibrato, randomness, fade-out and randomness
/// mode (the position shake also its snapping), started after its delay. The preset's ease is not applied
/// and the tween is not tied to the object's lifetime (it still stops when the transform is gone).
/// Without a transform or a preset there is no tween.
class TweenExtension {
public:
    TweenExtension() = delete;

    static ::Tween::Tween ShakeScale(Engine::Transform* transform, const Data::ShakeTweenConfig* config);
    static ::Tween::Tween ShakePosition(Engine::Transform* transform, const Data::ShakeTweenConfig* config);
};

} // namespace Brasko::Extensions
