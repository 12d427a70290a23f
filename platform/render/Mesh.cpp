/*
 * Stores plain triangle data and builds the quad that serves as the default shape.
 */
#include "platform/render/Mesh.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(Mesh);

std::unique_ptr<Mesh> Mesh::Quad(Vector2 size) {
    auto mesh = std::make_unique<Mesh>();
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // Corners run clockwise from the top left with y up; size (2, 1) gives x from -1 to 1 and y
    // from -0.5 to 0.5.
    mesh->vertices = {{-hx, hy, 0}, {hx, hy, 0}, {hx, -hy, 0}, {-hx, -hy, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

const Mesh& Mesh::UnitQuad() {
    // Built on the first call and never freed, so the reference stays valid until the program
    // ends.
    static const auto* quad = Quad().release();
    return *quad;
}

void Mesh::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("vertices", vertices);
    r.Field("uv", uv);
    r.Field("colors", colors);
    r.Field("triangles", triangles);
}

} // namespace Engine
