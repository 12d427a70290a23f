#pragma once

#include <vector>

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/SerialContext.h"

namespace Engine::Nav {

/// One closed polygon of the walkable floor: its corners as (x, z) in the floor object's local ground
/// plane, in either winding. In content it is a list of [x, z] pairs; fewer than three corners, a corner
/// that is not a finite number, a polygon without area or one whose edges cross are content errors.
struct FloorOutline {
    std::vector<Vector2> points;

    /// Whether (x, z) lies inside the polygon (even-odd rule; points on an edge may fall either way).
    bool Contains(Vector2 point) const;
    /// Why the polygon cannot bound a floor, or empty when it can.
    std::string Problem() const;
};

} // namespace Engine::Nav

namespace Engine {
template <> struct Codec<Nav::FloorOutline> {
    static void Read(const Json& j, Nav::FloorOutline& v, SerialContext& ctx);
    static Json Write(const Nav::FloorOutline& v, SerialContext& ctx);
};
} // namespace Engine
