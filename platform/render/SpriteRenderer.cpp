/*
 * Places a sprite's bounds in the world through the object's transform, projects the corners to
 * pixels and submits one tinted quad. Mirroring touches both the corners and the texture
 * coordinates, and the two must stay in step.
 */
#include "platform/render/SpriteRenderer.h"

#include <utility>

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer);

void SpriteRenderer::GetWorldCorners(Vector3 corners[4]) const {
    Rect b = sprite ? sprite->Bounds() : Rect();
    float x0 = b.XMin(), x1 = b.XMax(), y0 = b.YMin(), y1 = b.YMax();
    // Mirroring happens around the pivot, the sprite's own origin.
    if (flipX) {
        // Swapping and negating keeps x0 as the smaller edge: bounds from -1 to 3 become -3 to 1.
        std::swap(x0, x1);
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        std::swap(y0, y1);
        y0 = -y0;
        y1 = -y1;
    }
    const Transform* t = GetTransform();
    corners[0] = t->TransformPoint({x0, y0, 0.0f});
    corners[1] = t->TransformPoint({x0, y1, 0.0f});
    corners[2] = t->TransformPoint({x1, y1, 0.0f});
    corners[3] = t->TransformPoint({x1, y0, 0.0f});
}

void SpriteRenderer::Draw(const RenderContext& context) {
    // A fully transparent tint would show nothing, so the quad is skipped.
    if (!sprite || !sprite->Texture() || color.a <= 0.0f)
        return;
    Vector3 world[4];
    GetWorldCorners(world);
    // The corners keep their unmirrored winding; a flip reverses the texture coordinates instead.
    Rect uv = sprite->UvRect();
    // Starts at the far edge with a negative width: x 0.25 and width 0.5 become x 0.75 and width
    // -0.5, so sampling runs backwards.
    if (flipX)
        uv = {uv.XMax(), uv.y, -uv.width, uv.height};
    if (flipY)
        uv = {uv.x, uv.YMax(), uv.width, -uv.height};
    // The quad wants top-left, top-right, bottom-right, bottom-left.
    const Vector2 pixels[4] = {context.WorldToPixel(world[1]), context.WorldToPixel(world[2]),
                               context.WorldToPixel(world[3]), context.WorldToPixel(world[0])};
    context.backend.DrawQuad(sprite->Texture(), pixels, uv, color);
}

void SpriteRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("color", color);
    r.Field("flipX", flipX);
    r.Field("flipY", flipY);
}

} // namespace Engine
