#include "platform/render/Sprite.h"

#include <filesystem>
#include <stdexcept>

#include "platform/data/TypeRegistry.h"
#include "platform/render/Texture2D.h"
#if __has_include("platform/data/Reflector.h")
#include "platform/data/Reflector.h"
#define TOVRIN_HAS_REFLECTOR 1
#endif

namespace Engine {

ENGINE_REGISTER(Sprite);

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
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
    float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return {rect_.width / ppu, rect_.height / ppu};
}

Rect Sprite::Bounds() const {
    Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Sprite::Reflect(Reflector& r) {
    Asset::Reflect(r);
#ifdef TOVRIN_HAS_REFLECTOR
    r.Field("texture", texture);
    r.Field("pivot", pivot);
    r.Field("pixelsPerUnit", pixelsPerUnit);
    r.Field("rect", rect);
    r.Field("smooth", smooth);
#endif
}

void Sprite::OnLoaded() {
    const std::string where = "sprite '" + Path() + "', field 'texture'";
    if (texture.empty())
        throw std::runtime_error(where + ": no PNG named");
    if (pixelsPerUnit <= 0.0f)
        throw std::runtime_error("sprite '" + Path() + "', field 'pixelsPerUnit': must be above 0");
    std::filesystem::path file = std::filesystem::path(TOVRIN_CONTENT_DIR) / texture;
    std::string error;
    texture_ = Texture2D::LoadPng(file.string(), &error);
    if (!texture_)
        throw std::runtime_error(where + ": " + error);
    texture_->SetFilter(smooth ? FilterMode::Bilinear : FilterMode::Point);
    rect_ = rect;
    if (rect_.width <= 0.0f || rect_.height <= 0.0f)
        rect_ = {0, 0, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

} // namespace Engine
