#include "platform/render/MeshRenderer.h"

#include "platform/data/Reflector.h"
#include "platform/data/TypeRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"

namespace Engine {

ENGINE_REGISTER(MeshRenderer);

Material* MeshRenderer::GetMaterial() {
    if (!ownMaterial_) {
        ownMaterial_ = sharedMaterial ? Material::Copy(*sharedMaterial) : std::make_unique<Material>();
        sharedMaterial = ownMaterial_.get();
    }
    return ownMaterial_.get();
}

void MeshRenderer::Draw(const RenderContext& context) {
    const Mesh& m = mesh ? *mesh : Mesh::UnitQuad();
    Color tint = sharedMaterial ? sharedMaterial->color : Color::White();
    const Sprite* texture = sharedMaterial ? sharedMaterial->mainTexture : nullptr;
    Vector2 offset = sharedMaterial ? sharedMaterial->textureOffset : Vector2{};
    Vector2 scale = sharedMaterial ? sharedMaterial->textureScale : Vector2{1, 1};
    Rect uvRect = texture ? texture->UvRect() : Rect{0, 0, 1, 1};
    const Transform* t = GetTransform();
    scratch_.resize(m.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2{};
        uv = {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y};
        Color c = i < m.colors.size() ? m.colors[i] * tint : tint;
        scratch_[i] = {context.WorldToPixel(t->TransformPoint(m.vertices[i])), c,
                       {uvRect.x + uv.x * uvRect.width, uvRect.y + uv.y * uvRect.height}};
    }
    context.backend.DrawTriangles(texture ? texture->Texture() : nullptr, scratch_, m.triangles, BlendMode::Alpha);
}

void MeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("sharedMaterial", sharedMaterial);
    r.Field("mesh", mesh);
}

} // namespace Engine
