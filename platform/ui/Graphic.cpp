/*
 * Gives drawn elements their shared hit test, colour mix and quad drawing. A subclass can take its
 * colour from DrawnColor and pass rectangles in its own space to DrawLocalRect, which carries them
 * through the object's transform and the render context to pixels.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/render/Material.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine::UI {

RectTransform* Graphic::GetRectTransform() const {
    // Null when the object has a plain Transform, so callers test the result.
    return dynamic_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject()->GetComponentInParent<Canvas>(true);
}

bool Graphic::HitTest(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rt = GetRectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

Color Graphic::DrawnColor(const UiDrawContext& context) const {
    // The group alpha scales only the alpha channel: alphas of 0.8 from the colour, 0.5 from the
    // material, 1 from the tint and 0.5 from the context give 0.2.
    Color c = (material ? color * material->color : color) * tint_;
    c.a *= context.alpha;
    return c;
}

void Graphic::DrawLocalRect(const UiDrawContext& context, const Rect& local, const Texture2D* texture,
                            const Rect& uv, Color tint) const {
    if (tint.a <= 0.0f)
        return;
    const Transform* t = GetTransform();
    const RenderContext& rc = context.render;
    // Corners go top left, top right, bottom right, bottom left. Each is transformed by itself, so
    // a rotated element becomes a rotated quad.
    const Vector2 pixels[4] = {rc.WorldToPixel(t->TransformPoint({local.XMin(), local.YMax(), 0})),
                               rc.WorldToPixel(t->TransformPoint({local.XMax(), local.YMax(), 0})),
                               rc.WorldToPixel(t->TransformPoint({local.XMax(), local.YMin(), 0})),
                               rc.WorldToPixel(t->TransformPoint({local.XMin(), local.YMin(), 0}))};
    rc.backend.DrawQuad(texture, pixels, uv, tint);
}

void Graphic::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("color", color);
    r.Field("material", material);
    r.Field("raycastTarget", raycastTarget);
}

} // namespace Engine::UI
