/*
 * Draws an image as one quad, a partly filled quad or up to nine sliced quads. DrawGraphic starts
 * from the transform's rectangle and the sprite's texture area, fits the aspect, and for filled
 * images cuts both by the same share, so the picture is cropped, not squeezed. Sliced images with
 * a sprite leave on their own path before the fill. For the others, a last pass can lay a cached
 * grey copy over the colours.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(Image);

namespace {

// A grey copy of each texture that a greyscale blend has asked for, made again when the texture at that
// address is a new one.
const Texture2D* GreyOf(const std::shared_ptr<Texture2D>& texture) {
    // The weak pointer ties a copy to its texture without keeping that texture alive. Once the
    // texture is gone, lock() no longer matches, even if a new texture has the same address.
    struct Copy {
        std::weak_ptr<Texture2D> source;
        std::shared_ptr<Texture2D> grey;
    };
    static std::map<const Texture2D*, Copy> greys;
    Copy& copy = greys[texture.get()];
    if (copy.grey && copy.source.lock() == texture)
        return copy.grey.get();
    copy.source = texture;
    copy.grey = Texture2D::Create(texture->Width(), texture->Height());
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            const Color c = texture->GetPixel(x, y);
            // The weights add up to 1, so white stays white and black stays black.
            const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
            copy.grey->SetPixel(x, y, {l, l, l, c.a});
        }
    }
    // The copy is drawn exactly over the original, so it is sampled with the same filter.
    copy.grey->SetFilter(texture->Filter());
    return copy.grey.get();
}

// Shrinks the rectangle and its texture area to the filled share (texture rows run top-down).
void ApplyFill(Rect& r, Rect& uv, Image::FillMethod method, int origin, float amount) {
    // A width of 200 filled to 0.25 from origin 1 keeps the right 50: x moves by 150, and a full
    // texture area starts at 0.75.
    if (method == Image::FillMethod::Horizontal) {
        float keep = r.width * amount;
        float keepUv = uv.width * amount;
        if (origin == 1) {
            r.x += r.width - keep;
            uv.x += uv.width - keepUv;
        }
        r.width = keep;
        uv.width = keepUv;
        return;
    }
    float keep = r.height * amount;
    float keepUv = uv.height * amount;
    // Origin 1 keeps the top, where the texture rows begin, so only the rectangle moves. Otherwise
    // the bottom stays and the texture area skips to its last rows.
    if (origin == 1)
        r.y += r.height - keep;
    else
        uv.y += uv.height - keepUv;
    r.height = keep;
    uv.height = keepUv;
}

// Returns the largest centred rectangle of the given width-to-height ratio: 200 by 100 at ratio 1
// becomes 100 by 100, moved right by 50.
Rect FitAspect(Rect r, float aspect) {
    if (aspect <= 0.0f || r.height <= 0.0f)
        return r;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * 0.5f;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * 0.5f;
        r.height = h;
    }
    return r;
}

} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    if (!sprite || !GetRectTransform())
        return;
    Vector2 size = sprite->TextureRect().Size();
    RectTransform* rt = GetRectTransform();
    // The anchors are brought together first, so that the size delta is the whole size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

void Image::DrawGraphic(const UiDrawContext& context) {
    const RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    Rect r = rt->GetRect();
    // Without a sprite the quad has no texture and shows the plain colour.
    Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    if (sprite && preserveAspect)
        r = FitAspect(r, sprite->TextureRect().width / std::max(sprite->TextureRect().height, 1.0f));
    if (type == Type::Sliced && sprite) {
        DrawSliced(context, r);
        return;
    }
    if (type == Type::Filled) {
        if (fillAmount <= 0.0f)
            return;
        // Clamped again because fillAmount is also set directly and through Reflect, which bypass
        // SetFillAmount.
        ApplyFill(r, uv, fillMethod, fillOrigin, Mathf::Clamp01(fillAmount));
    }
    const Color tint = DrawnColor(context);
    DrawLocalRect(context, r, sprite ? sprite->Texture() : nullptr, uv, tint);
    // The greyscale blend (1 grey, 0 colour): the grey copy drawn over the colours by that share.
    const float blend = material ? Mathf::Clamp01(material->GetFloat(GreyscaleBlendProperty, 0.0f)) : 0.0f;
    // With an opaque tint and a blend of 0.3, the result is 0.7 of the colours and 0.3 of the
    // grey.
    if (blend > 0.0f && sprite && sprite->Texture())
        DrawLocalRect(context, r, GreyOf(sprite->SharedTexture()), uv,
                      {tint.r, tint.g, tint.b, tint.a * blend});
}

void Image::DrawSliced(const UiDrawContext& context, const Rect& r) const {
    Vector4 b = sprite->Border(); // left, bottom, right, top, in pixels
    Rect px = sprite->TextureRect();
    Rect uv = sprite->UvRect();
    // Borders shrink evenly when the rectangle is smaller than both borders together.
    float sx = b.x + b.z > r.width && b.x + b.z > 0.0f ? r.width / (b.x + b.z) : 1.0f;
    // Borders of 30 and 30 in a height of 40 scale by 2/3 to 20 each, leaving no middle. The
    // second test avoids dividing by zero.
    float sy = b.y + b.w > r.height && b.y + b.w > 0.0f ? r.height / (b.y + b.w) : 1.0f;
    const float xs[4] = {r.XMin(), r.XMin() + b.x * sx, r.XMax() - b.z * sx, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + b.y * sy, r.YMax() - b.w * sy, r.YMax()};
    // Texture rows run top-down, so the bottom border is at the end of the texture's v range.
    const float us[4] = {uv.XMin(), uv.XMin() + uv.width * b.x / px.width,
                         uv.XMax() - uv.width * b.z / px.width, uv.XMax()};
    // These use the unscaled border, so a shrunken border still shows its whole texture strip.
    const float vs[4] = {uv.YMax(), uv.YMax() - uv.height * b.y / px.height,
                         uv.YMin() + uv.height * b.w / px.height, uv.YMin()};
    Color tint = DrawnColor(context);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Rect cell = Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            // Missing borders and a squeezed-out middle give empty cells, which need no quad.
            if (cell.width <= 0.0f || cell.height <= 0.0f)
                continue;
            // The v values fall as j rises, so vs[j + 1] is the minimum.
            Rect cellUv = Rect::MinMax(us[i], vs[j + 1], us[i + 1], vs[j]);
            DrawLocalRect(context, cell, sprite->Texture(), cellUv, tint);
        }
}

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("type", type);
    r.Field("fillMethod", fillMethod);
    r.Field("fillOrigin", fillOrigin);
    r.Field("fillAmount", fillAmount);
    r.Field("preserveAspect", preserveAspect);
}

} // namespace Engine::UI
