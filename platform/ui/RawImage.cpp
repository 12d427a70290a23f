#include "platform/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(RawImage);

const Texture2D* RawImage::GetTexture() const {
    if (runtimeTexture_)
        return runtimeTexture_.get();
    return texture ? texture->Texture() : nullptr;
}

void RawImage::SetTexture(const Sprite* sprite) {
    runtimeTexture_.reset();
    texture = sprite;
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> t) {
    texture = nullptr;
    runtimeTexture_ = std::move(t);
}

void RawImage::DrawGraphic(const UiDrawContext& context) {
    const RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    const Texture2D* source = GetTexture();
    Rect uv{0, 0, 1, 1};
    if (source) {
        // Shift the texture so that the shown part starts at its corner, then show that much of it: the
        // backend does not repeat textures.
        Rect whole{0, 0, static_cast<float>(source->Width()), static_cast<float>(source->Height())};
        Vector2 start{uvRect.x - std::floor(uvRect.x), uvRect.y - std::floor(uvRect.y)};
        source = shift_.Shift(source, whole, start);
        float w = std::clamp(std::abs(uvRect.width), 0.0f, 1.0f);
        float h = std::clamp(std::abs(uvRect.height), 0.0f, 1.0f);
        // Normalised coordinates from the bottom left become texture rows from the top.
        uv = {0.0f, 1.0f - h, w, h};
    }
    DrawLocalRect(context, rt->GetRect(), source, uv, DrawnColor(context));
}

void RawImage::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("texture", texture);
    r.Field("uvRect", uvRect);
}

} // namespace Engine::UI
