/*
 * Tests points against a floor polygon, validates its corners, and converts it to and from JSON.
 * Reading fills the corner list first and then runs Problem, which returns an empty string for a
 * usable outline or a message describing the first problem found.
 */
#include "platform/nav/FloorOutline.h"

#include <cmath>
#include <string>

#include "platform/engine/Codecs/MathCodecs.h"

namespace Engine::Nav {

namespace {

// Positive when b lies to the left of the line from o to a, negative to the right, zero in line:
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Proper crossing of segments ab and cd (touching at an end or lying in line counts as crossing too,
// which is what a floor's outline must never do apart from its shared corners).
bool SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Compares bounding boxes only, which is enough because it is used where a zero cross product
    // already puts r in line.
    auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

} // namespace

// Counts the edges crossed by a ray towards larger x; an odd count means inside. Comparing both
// ends with the same strict test counts a shared corner once and skips level edges, so the
// division never meets zero.
bool FloorOutline::Contains(Vector2 p) const {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vector2 a = points[i], b = points[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::string FloorOutline::Problem() const {
    if (points.size() < 3)
        return "a floor outline has at least 3 corners, got " + std::to_string(points.size());
    // This comes before the geometry because comparisons with NaN are false and would let such
    // corners pass the later checks.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
            return "corner " + std::to_string(i) + " is not a finite number";
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = i + 1; k < n; ++k) {
            // Adjacent edges share a corner and would always meet. In a square, only edges 0 and 2
            // and edges 1 and 3 are compared.
            bool neighbours = k == i + 1 || (i == 0 && k == n - 1);
            if (!neighbours && SegmentsMeet(points[i], points[(i + 1) % n], points[k], points[(k + 1) % n]))
                return "the edges from corner " + std::to_string(i) + " and corner " + std::to_string(k) +
                       " cross";
        }
    // Sums twice the signed area, so a unit square gives 2 or -2; the absolute value accepts
    // either winding.
    double area = 0.0;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        area += double(points[j].x) * points[i].y - double(points[i].x) * points[j].y;
    if (std::abs(area) < 1e-8)
        return "a floor outline encloses no area";
    return {};
}

} // namespace Engine::Nav

namespace Engine {

void Codec<Nav::FloorOutline>::Read(const Json& j, Nav::FloorOutline& v, SerialContext& ctx) {
    if (!j.is_array())
        detail::WrongKind(j, "a list of [x, z] corners", ctx);
    v.points.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
        // The index stays on the path while its corner is read, so an error can point at that
        // corner.
        ctx.fieldPath.push_back("[" + std::to_string(i) + "]");
        Vector2 p;
        ReadValue(j[i], p, ctx);
        v.points.push_back(p);
        ctx.fieldPath.pop_back();
    }
    if (std::string problem = v.Problem(); !problem.empty())
        ctx.Fail(problem);
}

Json Codec<Nav::FloorOutline>::Write(const Nav::FloorOutline& v, SerialContext& ctx) {
    Json out = Json::array();
    for (const auto& p : v.points)
        out.push_back(WriteValue(p, ctx));
    return out;
}

} // namespace Engine
