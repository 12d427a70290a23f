/*
 * Draws a mesh by moving its vertices to pixels, tinting them and fitting their texture
 * coordinates into the sprite's part of its texture. Missing pieces have defaults: the unit quad
 * for the mesh, white for the material's colour, and no texture without a sprite.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace Engine {

ENGINE_REGISTER(MeshRenderer);

Material* MeshRenderer::GetMaterial() {
    if (!ownMaterial_) {
        ownMaterial_ = sharedMaterial ? Material::Copy(*sharedMaterial) : std::make_unique<Material>();
        // Draw reads `sharedMaterial`, so it must point at the copy for changes to the copy to
        // show.
        sharedMaterial = ownMaterial_.get();
    }
    return ownMaterial_.get();
}

void MeshRenderer::Draw(const RenderContext& context) {
    const Mesh& m = mesh ? *mesh : Mesh::UnitQuad();
    Color tint = sharedMaterial ? sharedMaterial->color : Color::White();
    const Sprite* sprite = sharedMaterial ? sharedMaterial->mainTexture : nullptr;
    Vector2 scale = sharedMaterial ? sharedMaterial->textureScale : Vector2{1, 1};
    const Texture2D* texture = sprite ? sprite->Texture() : nullptr;
    Rect uvRect = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    if (sprite && texture && !(sharedMaterial->textureOffset == Vector2{})) {
        const Texture2D* shifted =
            shift_.Shift(texture, sprite->TextureRect(), sharedMaterial->textureOffset);
        // A different texture from Shift is sampled over its full range, no longer through the
        // sprite's rectangle in the original.
        if (shifted != texture)
            uvRect = {0, 0, 1, 1};
        texture = shifted;
    }
    const Transform* t = GetTransform();
    scratch_.resize(m.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        // `uv` and `colors` may be shorter than `vertices`: missing coordinates become (0, 0) and
        // missing colours the plain tint.
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2{};
        // Coordinates outside the texture would draw nothing; they stop at its edge.
        uv = {Mathf::Clamp01(uv.x * scale.x), Mathf::Clamp01(uv.y * scale.y)};
        Color c = i < m.colors.size() ? m.colors[i] * tint : tint;
        // Maps 0..1 into the sprite's rectangle: with x 0.5 and width 0.25, a coordinate of 0.5
        // lands on 0.625.
        scratch_[i] = {context.WorldToPixel(t->TransformPoint(m.vertices[i])),
                       c,
                       {uvRect.x + uv.x * uvRect.width, uvRect.y + uv.y * uvRect.height}};
    }
    context.backend.DrawTriangles(texture, scratch_, m.triangles, BlendMode::Alpha);
}

void MeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("sharedMaterial", sharedMaterial);
    r.Field("mesh", mesh);
}

} // namespace Engine
