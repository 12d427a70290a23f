#pragma once

#include "platform/engine/Math/Color.h"
#include "platform/tween/Tween.h"

namespace Skeletal {
class SkeletonComponent;
}

// Tweens of a whole skeleton's colour and alpha. Each targets its component: once that is destroyed the
// tween stops silently. A null component gives a dead handle.
namespace Tween {

Tween Tint(Skeletal::SkeletonComponent* skeleton, Engine::Color end, float duration);
Tween Fade(Skeletal::SkeletonComponent* skeleton, float endAlpha, float duration);

} // namespace Tween
