/*
 * Holds the shape of one floor and tells NavMeshWorld when it appears, changes or goes. Nothing is
 * built here: the shared mesh is only marked dirty and is rebuilt when it is next needed. Writing
 * the public fields directly marks nothing, so such a change waits until something else does.
 */
#include "platform/nav/NavMeshFloor.h"

#include "platform/engine/Codecs/ContainerCodecs.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/nav/NavMeshWorld.h"

namespace Engine::Nav {

ENGINE_REGISTER(NavMeshFloor);

NavMeshFloor::~NavMeshFloor() {
    NavMeshWorld::Instance().RemoveFloor(this);
}

void NavMeshFloor::SetShape(std::vector<FloorOutline> newOutlines, std::vector<FloorOutline> newHoles) {
    auto check = [](const std::vector<FloorOutline>& list, const char* field) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (std::string problem = list[i].Problem(); !problem.empty())
                throw ContentError(
                    "", "", std::string("NavMeshFloor.") + field + "[" + std::to_string(i) + "]", problem);
    };
    // Both lists are checked before either is assigned, so a throw leaves the old shape whole. The
    // error names the entry, such as NavMeshFloor.holes[1] for the second hole.
    check(newOutlines, "outlines");
    check(newHoles, "holes");
    outlines = std::move(newOutlines);
    holes = std::move(newHoles);
    NavMeshWorld::Instance().MarkDirty();
}

void NavMeshFloor::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("outlines", outlines);
    r.Field("holes", holes);
    r.Field("agentRadius", agentRadius);
    r.Field("cellSize", cellSize);
    if (r.IsReading()) {
        // The grid is what the floor is sampled on: a cell far too small would take for ever to build.
        if (!(cellSize >= 0.005f && cellSize <= 10.0f)) {
            r.Context().fieldPath.push_back("cellSize");
            r.Context().Fail("a floor's cell size lies between 0.005 and 10");
        }
        // The negated range test turns away NaN too, as does the one for the cell size.
        if (!(agentRadius >= 0.0f && agentRadius <= 100.0f)) {
            r.Context().fieldPath.push_back("agentRadius");
            r.Context().Fail("a floor's agent radius lies between 0 and 100");
        }
        // The values read may replace those of a floor that is already in the mesh.
        NavMeshWorld::Instance().MarkDirty();
    }
}

void NavMeshFloor::OnEnable() {
    NavMeshWorld::Instance().AddFloor(this);
}

void NavMeshFloor::OnDisable() {
    NavMeshWorld::Instance().RemoveFloor(this);
}

} // namespace Engine::Nav
