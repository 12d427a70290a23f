#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Math/Vector3.h"

namespace Engine::Nav {

/// Queries on the navigation mesh of the enabled floors (NavMeshFloor). Each query first rebuilds the
/// mesh when a floor changed; without a mesh every query finds nothing.
class NavMesh {
public:
    /// Whether there is a mesh (at least one enabled floor that could be built).
    static bool Exists();
    /// The mesh point nearest `point`, when one lies within `maxDistance` of it.
    static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);
    /// A point drawn from the whole mesh (each polygon by its area), with Engine::Random.
    static std::optional<Vector3> RandomPoint();
    /// The corners of the shortest walk from the mesh point nearest `from` to the one nearest `to`, both
    /// included; when `to` cannot be reached the walk ends at the reachable point nearest it. Empty when
    /// either end has no mesh within reach.
    static std::vector<Vector3> CalculatePath(Vector3 from, Vector3 to);
    /// Length of a corner list as CalculatePath returns it.
    static float PathLength(const std::vector<Vector3>& corners);
};

} // namespace Engine::Nav
