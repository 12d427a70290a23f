#pragma once

#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector4.h"

namespace Engine {

class Texture2D;

/// A picture to draw: a rectangle of a texture, a pivot and a size in world units. A sprite asset is a
/// JSON file in content/ naming its PNG (`{"$type": "Sprite", "texture": "Sprites/Cat.png",
/// "pivot": [0.5, 0], "pixelsPerUnit": 32}`); the PNG is read when the asset loads.
class Sprite : public Asset {
public:
    /// A sprite over `rect` of `texture` (pixels, origin top-left; an empty rect is the whole texture).
    static std::unique_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const Texture2D* Texture() const { return texture_.get(); }
    const std::shared_ptr<Texture2D>& SharedTexture() const { return texture_; }
    /// The part of the texture the sprite shows, in pixels (origin top-left).
    Rect TextureRect() const { return rect_; }
    /// The same part in normalised texture coordinates (origin top-left).
    Rect UvRect() const;
    /// Where the sprite's origin lies, normalised over its rectangle ((0, 0) bottom left, (1, 1) top right).
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Size in world units: pixels divided by pixels per unit.
    Vector2 Size() const;
    /// The drawn rectangle around the pivot, in world units (origin bottom-left).
    Rect Bounds() const;
    /// Pixels at the left, bottom, right and top edges that a sliced image keeps unstretched.
    Vector4 Border() const { return border; }

    void Reflect(Reflector& r) override;
    /// Reads the PNG named by `texture`; throws with the file and the field when it cannot.
    void OnLoaded() override;

    // Serialized fields.
    std::string texture; // PNG path relative to content/
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Rect rect;           // pixels, origin top-left; empty means the whole texture
    bool smooth = false; // bilinear filtering instead of crisp pixels
    Vector4 border;      // left, bottom, right, top pixels kept by sliced images

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
};

} // namespace Engine
