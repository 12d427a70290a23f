/*
 * Turns a texture, a pixel rectangle, a pivot and a scale into the size, bounds and texture
 * coordinates that renderers draw with. The .png loader builds a sprite around a decoded texture
 * through Create, while a JSON asset fills the reflected fields and OnLoaded then reads the PNG
 * they name. Both routes settle rect_, which the geometry methods use instead of the serialized
 * rect.
 */
#include "platform/render/Sprite.h"

#include <filesystem>

#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Texture2D.h"

namespace Engine {

ENGINE_REGISTER(Sprite);

namespace {

// A PNG in content/ is a sprite by itself (pivot in the middle, 100 pixels per unit); a JSON sprite asset
// of the same name takes precedence and can set the pivot and the scale.
const bool PngLoaderRegistered = [] {
    Assets::RegisterFileLoader(".png", [](const std::filesystem::path& file) -> std::unique_ptr<Asset> {
        std::string error;
        auto texture = Texture2D::LoadPng(file.string(), &error);
        if (!texture)
            throw ContentError(file.string(), "", "", error);
        // Textures start out bilinear, so crisp pixels have to be asked for.
        texture->SetFilter(FilterMode::Point);
        return Sprite::Create(std::move(texture));
    });
    return true;
}();

} // namespace

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    // The public field keeps the rectangle as requested; rect_ below receives the resolved one.
    sprite->rect = rect;
    sprite->texture_ = std::move(texture);
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        rect = sprite->texture_ ? Rect(0, 0, static_cast<float>(sprite->texture_->Width()),
                                       static_cast<float>(sprite->texture_->Height()))
                                : Rect();
    sprite->rect_ = rect;
    return sprite;
}

Rect Sprite::UvRect() const {
    if (!texture_)
        return {0, 0, 1, 1};
    float w = static_cast<float>(texture_->Width());
    float h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Vector2 Sprite::Size() const {
    // The field is public and may hold zero or less, which would break the division. A 64-pixel
    // width at 32 pixels per unit gives 2 units.
    float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return {rect_.width / ppu, rect_.height / ppu};
}

Rect Sprite::Bounds() const {
    Vector2 size = Size();
    // Puts the pivot at the origin: a 2 by 1 sprite with pivot (0.5, 0) spans x from -1 to 1 and y
    // from 0 to 1.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Sprite::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("texture", texture);
    r.Field("pivot", pivot);
    r.Field("pixelsPerUnit", pixelsPerUnit);
    r.Field("rect", rect);
    r.Field("smooth", smooth);
    r.Field("border", border);
}

void Sprite::OnLoaded() {
    // A sprite made from a bare PNG already has its texture.
    if (texture_ && texture.empty())
        return;
    const std::string file = Path() + ".json";
    if (texture.empty())
        throw ContentError(file, "", "texture", "no PNG named");
    if (pixelsPerUnit <= 0.0f)
        throw ContentError(file, "", "pixelsPerUnit", "must be above 0");
    // The PNG is named from the content folder and stays inside it, as asset paths do.
    std::filesystem::path png = Assets::ContentRoot() / texture;
    // This check takes the name as written, the next one the path joined to the content root; both
    // come before the file is read.
    if (!Assets::IsContentPath(texture))
        throw ContentError(file, "", "texture",
                           "\"" + texture + "\" must be a path inside the content folder");
    if (!Assets::IsInsideContent(png))
        throw ContentError(file, "", "texture", "\"" + texture + "\" lies outside the content folder");
    std::string error;
    texture_ = Texture2D::LoadPng(png.string(), &error);
    if (!texture_)
        throw ContentError(file, "", "texture", error);
    texture_->SetFilter(smooth ? FilterMode::Bilinear : FilterMode::Point);
    rect_ = rect;
    if (rect_.width <= 0.0f || rect_.height <= 0.0f)
        rect_ = {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

} // namespace Engine
