#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureShift.h"

namespace Engine {

class Material;
class Mesh;
class Sprite;
class Texture2D;

/// Draws a mesh (the unit quad when none is set) coloured and textured by a material. The shared material
/// may be used by many renderers; GetMaterial gives this renderer its own copy on first use. The
/// material's texture offset scrolls the picture, wrapping around.
class MeshRenderer : public Renderer {
public:
    Material* SharedMaterial() const { return sharedMaterial; }
    void SetSharedMaterial(Material* m) { sharedMaterial = m; }
    /// This renderer's own material: a copy of the shared one, made once and used from then on.
    Material* GetMaterial();
    const Mesh* GetMesh() const { return mesh; }
    void SetMesh(const Mesh* m) { mesh = m; }

    void Draw(const RenderContext& context) override;
    void Reflect(Reflector& r) override;

    Material* sharedMaterial = nullptr;
    const Mesh* mesh = nullptr;

private:
    std::unique_ptr<Material> ownMaterial_;
    TextureShift shift_; // the material's texture moved by its offset
    std::vector<struct RenderVertex> scratch_;
};

} // namespace Engine
