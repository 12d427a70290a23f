/*
 * Draws a flat tinted cover over the frame with a round opening, and takes pointer hits at every
 * point. Drawing converts the rectangle's centre and one point on the hole's edge to pixels, which
 * fixes the hole's place and radius on screen. From there it either draws nothing, fills the whole
 * frame, or builds a ring of triangles around the hole, all in pixel coordinates and without a
 * texture.
 */
#include "platform/ui/CircleHoleCover.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

ENGINE_REGISTER(CircleHoleCover);

void CircleHoleCover::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("segments", segments);
}

float CircleHoleCover::HoleRadius() const {
    const RectTransform* rt = GetRectTransform();
    return rt ? std::max(0.0f, rt->GetRect().width * 0.5f) : 0.0f;
}

bool CircleHoleCover::HitTest(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return true;
}

void CircleHoleCover::DrawGraphic(const UiDrawContext& context) {
    const RectTransform* rt = GetRectTransform();
    const Color tint = DrawnColor(context);
    // Without a rectangle there is no centre to work from, and a fully transparent tint would
    // change nothing.
    if (!rt || tint.a <= 0.0f)
        return;
    const RenderContext& rc = context.render;
    const Rect local = rt->GetRect();
    const Vector3 centreLocal{local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0.0f};
    const Vector2 centre = rc.WorldToPixel(rt->TransformPoint(centreLocal));
    // The radius is measured between two transformed points, so scaling on the element or its
    // parents is included. Only the local x axis is measured, so the hole stays a circle under
    // uneven scaling.
    const Vector2 edge = rc.WorldToPixel(rt->TransformPoint(centreLocal + Vector3{HoleRadius(), 0.0f, 0.0f}));
    const float inner = std::hypot(edge.x - centre.x, edge.y - centre.y);

    // The cover is a ring from the hole's edge out past the farthest corner of the frame; what lies outside
    // the frame is clipped by the backend.
    float outer = 0.0f;
    for (Vector2 corner :
         {Vector2{0, 0}, Vector2{static_cast<float>(rc.size.x), 0}, Vector2{0, static_cast<float>(rc.size.y)},
          Vector2{static_cast<float>(rc.size.x), static_cast<float>(rc.size.y)}})
        outer = std::max(outer, std::hypot(corner.x - centre.x, corner.y - centre.y));
    outer += 2.0f;
    // The hole already reaches past every corner, so no part of the frame is left to cover.
    if (inner >= outer)
        return;
    const auto w = static_cast<float>(rc.size.x), h = static_cast<float>(rc.size.y);
    if (inner < 0.5f) {
        // Closed: a ring around a point would leave that point's pixel to the rasteriser's tie rule.
        const RenderVertex frame[4] = {
            {{0, 0}, tint, {0, 0}}, {{w, 0}, tint, {0, 0}}, {{w, h}, tint, {0, 0}}, {{0, h}, tint, {0, 0}}};
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        rc.backend.DrawTriangles(nullptr, frame, quad);
        return;
    }

    // The lower bound keeps the ring a usable shape for zero or negative settings, and the upper
    // bound limits the buffers to 2048 vertices and 6144 indices.
    const int n = std::clamp(segments, 8, 1024);
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(static_cast<std::size_t>(2 * n));
    indices.reserve(static_cast<std::size_t>(6 * n));
    for (int i = 0; i < n; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / n;
        const auto c = static_cast<float>(std::cos(angle));
        const auto s = static_cast<float>(std::sin(angle));
        // Each step adds an inner and then an outer vertex, so inner ones have even indices and
        // outer ones odd. The index loop below depends on this order.
        vertices.push_back({{centre.x + c * inner, centre.y + s * inner}, tint, {0, 0}});
        vertices.push_back({{centre.x + c * outer, centre.y + s * outer}, tint, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
        // The modulo joins the last piece to the first: with 96 segments, i = 95 gives a = 190 and
        // b = 0.
        const int a = 2 * i, b = 2 * ((i + 1) % n);
        indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    rc.backend.DrawTriangles(nullptr, vertices, indices);
}

} // namespace Engine::UI
