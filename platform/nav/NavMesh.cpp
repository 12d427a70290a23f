/*
 * Answers position and path queries by handing them to the Detour query object that NavMeshWorld
 * holds. Exists and RandomPoint bring the mesh up to date with Ensure, the point queries get the
 * same through Nearest, and a missing mesh comes back as an empty result. PathLength is arithmetic
 * on a corner list and touches no mesh.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>

#include <DetourNavMeshQuery.h>

#include "platform/engine/Random.h"
#include "platform/nav/NavMeshWorld.h"

namespace Engine::Nav {

namespace {

constexpr int MaxPathPolygons = 512;
constexpr int MaxCorners = 256;
constexpr float EndReach = 2.0f;

float RandomFraction() {
    // Detour wants [0, 1); the engine's Value() may give 1.
    return std::min(Random::Value(), 0.99999994f);
}

} // namespace

bool NavMesh::Exists() {
    return NavMeshWorld::Instance().Ensure();
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance) {
    // Written as a negated comparison so that NaN is turned away along with negative distances.
    if (!(maxDistance >= 0.0f))
        return std::nullopt;
    auto nearest = NavMeshWorld::Instance().Nearest(point, maxDistance);
    // Nearest searches a box, which reaches beyond maxDistance at its corners and by 2 more up and
    // down. With maxDistance 1, a mesh point 0.9 off in both x and z is found but lies about 1.27
    // away, and is dropped here.
    if (!nearest || Vector3::Distance(*nearest, point) > maxDistance)
        return std::nullopt;
    return nearest;
}

std::optional<Vector3> NavMesh::RandomPoint() {
    auto& world = NavMeshWorld::Instance();
    if (!world.Ensure())
        return std::nullopt;
    dtPolyRef ref = 0;
    float at[3];
    if (dtStatusFailed(world.Query()->findRandomPoint(&world.Filter(), RandomFraction, &ref, at)))
        return std::nullopt;
    return Vector3{at[0], at[1], at[2]};
}

std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to) {
    auto& world = NavMeshWorld::Instance();
    dtPolyRef startRef = 0, endRef = 0;
    auto start = world.Nearest(from, EndReach, &startRef);
    auto end = world.Nearest(to, EndReach, &endRef);
    if (!start || !end)
        return {};
    const float s[3] = {start->x, start->y, start->z};
    // Not const: a partial path overwrites it below with a point on the last polygon reached.
    float e[3] = {end->x, end->y, end->z};
    dtPolyRef path[MaxPathPolygons];
    int count = 0;
    if (dtStatusFailed(world.Query()->findPath(startRef, endRef, s, e, &world.Filter(), path, &count,
                                               MaxPathPolygons)) ||
        count == 0)
        return {};
    // A partial path ends in another polygon than the goal's: walk to its point nearest the goal.
    if (path[count - 1] != endRef)
        world.Query()->closestPointOnPoly(path[count - 1], e, e, nullptr);
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    world.Query()->findStraightPath(s, e, path, count, corners, nullptr, nullptr, &cornerCount, MaxCorners);
    std::vector<Vector3> out;
    for (int i = 0; i < cornerCount; ++i)
        out.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    return out;
}

float NavMesh::PathLength(const std::vector<Vector3>& corners) {
    float length = 0.0f;
    // Starts at the second corner, so an empty or one-corner list gives 0.
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

} // namespace Engine::Nav
