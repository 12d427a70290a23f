/*
 * Turns a list of points into a textured, coloured triangle strip and hands it to the backend.
 * Draw takes the points in world space, measures how far along the line each one lies, and uses
 * that share for width, colour and texture coordinate alike. Each point yields two vertices, one
 * on either side, and each pair of neighbouring points yields two triangles. The vertex and index
 * buffers are members, cleared and refilled on each draw to reuse their memory.
 */
#include "platform/render/LineRenderer.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace Engine {

ENGINE_REGISTER(LineRenderer);

namespace {

// Unit vector at a right angle to the segment in the x-y plane, on its left: from (0, 0) to (3, 4)
// it gives (-0.8, 0.6). Points that coincide in x and y give zero, which avoids a division by
// zero.
Vector3 Across(Vector3 from, Vector3 to) {
    Vector3 d{to.x - from.x, to.y - from.y, 0.0f};
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length > 0.0f ? Vector3{-d.y / length, d.x / length, 0.0f} : Vector3{};
}

// Does not clamp `t`; Draw passes shares between 0 and 1.
Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; growing it keeps the existing points.
    positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer " + GetGameObject()->Name() + ": no position " + std::to_string(index));
        return {};
    }
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer " + GetGameObject()->Name() + ": no position " + std::to_string(index));
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
}

Material* LineRenderer::GetMaterial() {
    if (!ownMaterial_) {
        ownMaterial_ = sharedMaterial ? Material::Copy(*sharedMaterial) : std::make_unique<Material>();
        // The shared pointer is redirected to the copy because Draw reads only `sharedMaterial`;
        // changes made through the returned material would otherwise not show.
        sharedMaterial = ownMaterial_.get();
    }
    return ownMaterial_.get();
}

// Draw works on this copy, so `positions` stays in the space it was given in.
std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace)
        return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    for (const Vector3& p : positions)
        out.push_back(GetTransform()->TransformPoint(p));
    return out;
}

void LineRenderer::Draw(const RenderContext& context) {
    std::vector<Vector3> points = WorldPoints();
    if (points.size() < 2)
        return;
    // Running length up to each point: (0, 0), (3, 0), (3, 1) gives 0, 3, 4, hence shares 0, 0.75
    // and 1.
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + (points[i] - points[i - 1]).Magnitude();
    float total = along.back();
    const Material* m = sharedMaterial;
    Color tint = m ? m->color : Color::White();
    const Sprite* sprite = m ? m->mainTexture : nullptr;
    // A sprite can only come from a material, so `m` is not null where its offset is read.
    const Texture2D* texture =
        sprite ? shift_.Shift(sprite->Texture(), sprite->TextureRect(), m->textureOffset) : nullptr;
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At a joint the strip turns along the mean of its two segments' sides.
        Vector3 side =
            i == 0 ? Across(points[0], points[1])
            : i + 1 == points.size()
                ? Across(points[i - 1], points[i])
                : (Across(points[i - 1], points[i]) + Across(points[i], points[i + 1])).Normalized();
        // When all points coincide the total is zero, and each point takes the start width and
        // colour.
        float t = total > 0.0f ? along[i] / total : 0.0f;
        float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        // A joint's corners lie further out, so that both legs keep their full width (up to a limit
        // for sharp turns).
        if (i > 0 && i + 1 < points.size())
            half /= std::max(Vector3::Dot(side, Across(points[i - 1], points[i])), 0.25f);
        Color c = LerpColor(startColor, endColor, t) * tint;
        // Point i owns vertices 2i and 2i + 1, which the index loop below relies on; the second
        // texture coordinate runs from 0 on one side to 1 on the other.
        vertices_.push_back({context.WorldToPixel(points[i] + side * half), c, {t, 0.0f}});
        vertices_.push_back({context.WorldToPixel(points[i] - side * half), c, {t, 1.0f}});
    }
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        int a = 2 * i;
        // Corners in the order the backend's quads use (one side's start and end, then the other's end
        // and start): with the other order the software renderer stretched one texel over a straight line.
        indices_.insert(indices_.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    context.backend.DrawTriangles(texture, vertices_, indices_, BlendMode::Alpha);
}

void LineRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("positions", positions);
    r.Field("useWorldSpace", useWorldSpace);
    r.Field("startWidth", startWidth);
    r.Field("endWidth", endWidth);
    r.Field("startColor", startColor);
    r.Field("endColor", endColor);
    r.Field("sharedMaterial", sharedMaterial);
}

} // namespace Engine
