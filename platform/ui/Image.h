#pragma once

#include "platform/render/SpriteAnimationTarget.h"
#include "platform/ui/Graphic.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

/// Shows a sprite (or a plain colour without one) over its rectangle. A sliced image keeps the sprite's
/// borders at their pixel size (one canvas unit per pixel) and stretches only the middle; a filled image
/// shows only the `fillAmount` share, from the fill origin along the fill axis.
class Image : public Graphic, public SpriteAnimationTarget {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1 };

    /// A material float that turns a simple or filled image towards grey (1 grey, 0 its colours).
    static constexpr const char* GreyscaleBlendProperty = "_GreyscaleBlend";

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* s) { sprite = s; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    /// Sizes the rectangle to the sprite's pixels (one canvas unit per pixel).
    void SetNativeSize();
    void DrawGraphic(const UiDrawContext& context) override;
    void Reflect(Reflector& r) override;
    void SetAnimatedSprite(const Sprite* s) override { sprite = s; }
    void SetAnimatedColor(Color c) override { SetColor(c); }

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0; // 0: left or bottom; 1: right or top
    float fillAmount = 1.0f;
    bool preserveAspect = false;

private:
    void DrawSliced(const UiDrawContext& context, const Rect& r) const;
};

} // namespace Engine::UI
