#pragma once

#include <memory>

#include "platform/engine/Math/Rect.h"
#include "platform/render/TextureShift.h"
#include "platform/ui/Graphic.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

/// Shows a whole texture (a sprite's texture, or one set in code) over its rectangle, through `uvRect`:
/// the part of the texture shown, normalised with the origin at the bottom left. A uvRect that reaches
/// past the texture's edge wraps around, so moving its x and y scrolls the picture.
class RawImage : public Graphic {
public:
    const Texture2D* GetTexture() const;
    /// Shows the texture of `sprite` (all of it, whatever part the sprite itself covers).
    void SetTexture(const Sprite* sprite);
    void SetTexture(std::shared_ptr<Texture2D> texture);
    Rect UvRect() const { return uvRect; }
    void SetUvRect(const Rect& r) { uvRect = r; }

    void DrawGraphic(const UiDrawContext& context) override;
    void Reflect(Reflector& r) override;

    const Sprite* texture = nullptr;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

private:
    std::shared_ptr<Texture2D> runtimeTexture_;
    TextureShift shift_;
};

} // namespace Engine::UI
