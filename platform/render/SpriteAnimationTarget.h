#pragma once

#include "platform/engine/Math/Color.h"

namespace Engine {

class Sprite;

/// What an animator's sprite and colour keys drive: a sprite renderer, or an interface image.
class SpriteAnimationTarget {
public:
    virtual ~SpriteAnimationTarget() = default;
    virtual void SetAnimatedSprite(const Sprite* sprite) = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

} // namespace Engine
