#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/data/Reflector.h"
#include "platform/data/TypeRegistry.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(Image);

namespace {

// Shrinks the rectangle and its texture area to the filled share (texture rows run top-down).
void ApplyFill(Rect& r, Rect& uv, Image::FillMethod method, int origin, float amount) {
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
    if (origin == 1)
        r.y += r.height - keep;
    else
        uv.y += uv.height - keepUv;
    r.height = keep;
    uv.height = keepUv;
}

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

void Image::SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite || !GetRectTransform())
        return;
    Vector2 size = sprite->TextureRect().Size();
    RectTransform* rt = GetRectTransform();
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

void Image::DrawGraphic(const UiDrawContext& context) {
    const RectTransform* rt = GetRectTransform();
    if (!rt)
        return;
    Rect r = rt->GetRect();
    Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    if (sprite && preserveAspect)
        r = FitAspect(r, sprite->TextureRect().width / std::max(sprite->TextureRect().height, 1.0f));
    if (type == Type::Filled) {
        if (fillAmount <= 0.0f)
            return;
        ApplyFill(r, uv, fillMethod, fillOrigin, Mathf::Clamp01(fillAmount));
    }
    DrawLocalRect(context, r, sprite ? sprite->Texture() : nullptr, uv, DrawnColor(context));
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
