#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureShift.h"

namespace Engine {

class Material;

/// A strip through points (world points, or points in its own space without useWorldSpace), as wide as
/// `startWidth` at the first point and `endWidth` at the last, its colour running from `startColor` to
/// `endColor`, both widths and colours by the share of the line's length. The material's texture is
/// stretched once along the whole line; its texture offset scrolls it, wrapping around. The strip turns
/// in the x-y plane, the plane the game draws in.
class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    void SetWidth(float start, float end);
    void SetColors(Color start, Color end);
    Material* SharedMaterial() const { return sharedMaterial; }
    void SetSharedMaterial(Material* m) { sharedMaterial = m; }
    /// This line's own material: a copy of the shared one, made once and used from then on.
    Material* GetMaterial();

    void Draw(const RenderContext& context) override;
    void Reflect(Reflector& r) override;

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    Material* sharedMaterial = nullptr;

private:
    std::vector<Vector3> WorldPoints() const;

    std::unique_ptr<Material> ownMaterial_;
    TextureShift shift_;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace Engine
