#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

/// Triangles in an object's local space, with optional texture coordinates and colours per vertex.
class Mesh : public Asset {
public:
    /// A quad of `size` centred on the origin, texture coordinates 0..1 from the top left.
    static std::unique_ptr<Mesh> Quad(Vector2 size = {1.0f, 1.0f});
    /// The unit quad shared by renderers that name no mesh.
    static const Mesh& UnitQuad();

    void Reflect(Reflector& r) override;

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

} // namespace Engine
