#pragma once

#include <string>
#include <vector>

#include "platform/nav/FloorOutline.h"

class dtNavMesh;

namespace Engine::Nav {

/// One floor in world space, as the builder takes it.
struct FloorShape {
    float height = 0.0f;
    std::vector<FloorOutline> outlines; // corners as world (x, z)
    std::vector<FloorOutline> holes;
    float agentRadius = 0.1f;
    float cellSize = 0.05f;
};

/// Turns floors into a Detour navigation mesh through Recast: the floors are sampled on a grid (a cell
/// is walkable when its centre lies inside an outline and outside every hole), eroded by the agent
/// radius, and traced into convex polygons.
class NavMeshBuilder {
public:
    struct Result {
        dtNavMesh* mesh = nullptr; // owned by the caller (dtFreeNavMesh)
        std::string error;         // why there is no mesh
    };
    static Result Build(const std::vector<FloorShape>& floors);
};

} // namespace Engine::Nav
