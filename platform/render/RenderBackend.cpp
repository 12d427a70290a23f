/*
 * Splits a quad into two triangles that share the diagonal from corner 0 to corner 2, pairing
 * corners with uv by index, so backends need only implement DrawTriangles.
 */
#include "platform/render/RenderBackend.h"

namespace Engine {

void RenderBackend::DrawQuad(const Texture2D* texture, const Vector2 corners[4], const Rect& uv, Color color,
                             BlendMode blend) {
    const RenderVertex vertices[4] = {
        {corners[0], color, {uv.XMin(), uv.YMin()}},
        {corners[1], color, {uv.XMax(), uv.YMin()}},
        {corners[2], color, {uv.XMax(), uv.YMax()}},
        {corners[3], color, {uv.XMin(), uv.YMax()}},
    };
    static constexpr int Indices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, vertices, Indices, blend);
}

} // namespace Engine
