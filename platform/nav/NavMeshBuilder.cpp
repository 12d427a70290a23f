/*
 * Samples all floors on one shared grid, runs Recast's stages over it and packs the polygons into
 * a single-tile Detour mesh. MakeGrid settles bounds and cell size, Walkable decides cell by cell,
 * and Build passes each stage's output to the next. The intermediate data sits in unique_ptrs, so
 * an early return frees it. A failed build returns a null mesh with the reason in error.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace Engine::Nav {

namespace {

// Floor heights are rounded to this step. The climb limit is one step as well, so neighbouring
// cells 0.02 apart in height join, while cells 0.1 apart do not.
constexpr float CellHeight = 0.02f;
constexpr float AgentHeight = 1.0f;
// The most vertices Detour accepts in one polygon.
constexpr int VertsPerPoly = 6;
constexpr unsigned short WalkableFlag = 1;

// Recast's objects come from its own allocator and must go back through the matching free
// function, not through delete.
template <class T, void (*Free)(T*)> struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Deleter<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Deleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Deleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Deleter<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Deleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Several outlines add up, and a hole cuts only the floor it belongs to: another floor covering
// the same spot still makes the cell walkable.
bool Walkable(const FloorShape& floor, Vector2 p) {
    bool inside = std::any_of(floor.outlines.begin(), floor.outlines.end(),
                              [&](const FloorOutline& o) { return o.Contains(p); });
    return inside && std::none_of(floor.holes.begin(), floor.holes.end(),
                                  [&](const FloorOutline& h) { return h.Contains(p); });
}

// Bounds are in world units. width counts cells along x and height counts cells along z, not
// upwards.
struct Grid {
    float bmin[3], bmax[3];
    float cs = 0.05f;
    float radius = 0.0f;
    int width = 0, height = 0;
};

// Needs at least one floor, which Build checks first. Holes are left out of the bounds because
// they only take area away.
bool MakeGrid(const std::vector<FloorShape>& floors, Grid& g, std::string& error) {
    // The bounds start inside out, so the first corner sets both ends; if there is no corner at
    // all they stay that way, which the test after the loop detects.
    float lo[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                   std::numeric_limits<float>::max()};
    float hi[3] = {-lo[0], -lo[1], -lo[2]};
    g.cs = floors.front().cellSize;
    for (const auto& f : floors) {
        // One grid serves all floors, so the finest cell and the widest radius win: cells of 0.05
        // and 0.1 with radii of 0.1 and 0.3 are all built with 0.05 and 0.3.
        g.cs = std::min(g.cs, f.cellSize);
        g.radius = std::max(g.radius, f.agentRadius);
        lo[1] = std::min(lo[1], f.height);
        hi[1] = std::max(hi[1], f.height);
        for (const auto& o : f.outlines)
            for (Vector2 p : o.points) {
                lo[0] = std::min(lo[0], p.x), hi[0] = std::max(hi[0], p.x);
                lo[2] = std::min(lo[2], p.y), hi[2] = std::max(hi[2], p.y);
            }
    }
    if (lo[0] > hi[0]) {
        error = "no floor has an outline";
        return false;
    }
    // A margin of two cells keeps the floor's edge off the grid's edge.
    g.bmin[0] = lo[0] - 2 * g.cs, g.bmin[1] = lo[1] - 1.0f, g.bmin[2] = lo[2] - 2 * g.cs;
    g.bmax[0] = hi[0] + 2 * g.cs, g.bmax[1] = hi[1] + AgentHeight + 1.0f, g.bmax[2] = hi[2] + 2 * g.cs;
    // A floor of 10 x 6 with cells of 0.05 grows by 0.1 on each side and gives 204 x 124 cells.
    rcCalcGridSize(g.bmin, g.bmax, g.cs, &g.width, &g.height);
    // Detour keeps vertex coordinates in 16 bits; a larger grid cannot be one tile.
    if (g.width > 4000 || g.height > 4000) {
        error = "the floor is " + std::to_string(g.width) + " x " + std::to_string(g.height) +
                " cells; make the cell size larger";
        return false;
    }
    return true;
}

} // namespace

NavMeshBuilder::Result NavMeshBuilder::Build(const std::vector<FloorShape>& floors) {
    Result result;
    if (floors.empty()) {
        result.error = "there is no floor";
        return result;
    }
    Grid g;
    if (!MakeGrid(floors, g, result.error))
        return result;
    rcContext ctx(false);
    Heightfield hf(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *hf, g.width, g.height, g.bmin, g.bmax, g.cs, CellHeight)) {
        result.error = "the floor's grid could not be made";
        return result;
    }
    for (int z = 0; z < g.height; ++z)
        for (int x = 0; x < g.width; ++x) {
            // The half moves from the cell's corner to its centre: with bmin at -0.1 and cells of
            // 0.05, cell 2 is sampled at 0.025.
            Vector2 centre{g.bmin[0] + (x + 0.5f) * g.cs, g.bmin[2] + (z + 0.5f) * g.cs};
            for (const auto& f : floors)
                if (Walkable(f, centre)) {
                    // A span's top is the walking surface.
                    auto top = static_cast<unsigned short>(std::lround((f.height - g.bmin[1]) / CellHeight));
                    // Spans that touch within a cell are merged, so floors overlapping at one
                    // height count once.
                    rcAddSpan(&ctx, *hf, x, z, top - 1, top, RC_WALKABLE_AREA, 1);
                }
        }
    // 50 steps: a floor with less clearance than this under another one is not walkable there.
    const int walkableHeight = static_cast<int>(std::ceil(AgentHeight / CellHeight));
    // Rounded up so that the margin is never less than the radius: 0.12 with cells of 0.05 gives 3
    // cells.
    const int walkableRadius = static_cast<int>(std::ceil(g.radius / g.cs));
    Compact chf(rcAllocCompactHeightfield());
    Contours cset(rcAllocContourSet());
    PolyMesh pmesh(rcAllocPolyMesh());
    Detail dmesh(rcAllocPolyMeshDetail());
    // Each stage needs the one before it, and the chain stops at the first failure. Erosion comes
    // before the regions so that the polygons already keep clear of the edges. Regions smaller
    // than 4 cells are dropped, and those under 20 are merged into a neighbour where possible.
    bool built = rcBuildCompactHeightfield(&ctx, walkableHeight, 1, *hf, *chf) &&
                 rcErodeWalkableArea(&ctx, walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
                 rcBuildRegions(&ctx, *chf, 0, 4, 20) && rcBuildContours(&ctx, *chf, 1.1f * g.cs, 0, *cset) &&
                 rcBuildPolyMesh(&ctx, *cset, VertsPerPoly, *pmesh) &&
                 rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, g.cs * 6, CellHeight, *dmesh);
    if (!built) {
        result.error = "the floor could not be traced into polygons";
        return result;
    }
    // Recast does not treat an empty result as a failure, so it is tested separately.
    if (pmesh->npolys == 0) {
        result.error = "the floor leaves no walkable area (outlines narrower than the agent radius?)";
        return result;
    }
    // Detour's default filter skips a polygon without any flag, so each one needs a bit set to be
    // found at all.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = WalkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these limits in world units, where Recast took them in cells.
    params.walkableHeight = AgentHeight;
    params.walkableRadius = g.radius;
    params.walkableClimb = CellHeight;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = g.cs;
    params.ch = CellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        result.error = "the floor's polygons could not be made into a navigation mesh";
        return result;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA makes the mesh the owner of data once init succeeds. After a failure the
    // buffer still belongs to this function.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        result.error = "the navigation mesh could not be set up";
        return result;
    }
    result.mesh = mesh;
    return result;
}

} // namespace Engine::Nav
