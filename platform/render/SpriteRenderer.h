#pragma once

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAnimationTarget.h"

namespace Engine {

class Sprite;

/// Draws a sprite at its transform, tinted by a colour, optionally mirrored on either axis.
class SpriteRenderer : public Renderer, public SpriteAnimationTarget {
public:
    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* s) { sprite = s; }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool f) { flipX = f; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool f) { flipY = f; }

    /// The sprite's corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    void Draw(const RenderContext& context) override;
    void Reflect(Reflector& r) override;
    void SetAnimatedSprite(const Sprite* s) override { sprite = s; }
    void SetAnimatedColor(Color c) override { color = c; }

    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
};

} // namespace Engine
