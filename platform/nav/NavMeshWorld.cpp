/*
 * Owns the one navigation mesh with its query and crowd, and lists the enabled floors and agents.
 * A change of floors only sets dirty_; Ensure rebuilds at the next need, be it a query, a new
 * agent, a loaded scene or the frame's step. Step then moves the agents in three rounds: they
 * catch up with their transforms, the crowd moves, and the transforms follow. Query and crowd
 * point into the mesh, so all three are freed together and the agents lose their slots at the same
 * time.
 */
#include "platform/nav/NavMeshWorld.h"

#include <algorithm>
#include <string>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/engine/ContentError.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshFloor.h"

namespace Engine::Nav {

namespace {

constexpr int MaxAgents = 64;
// Bounds how many nodes a path search may open; one that runs out ends in a partial path.
constexpr int MaxQueryNodes = 4096;

// Corners go through the object's transform, but only the resulting x and z are kept: each floor
// is level at the object's own height. A Vector2's y holds z here. The radius and cell size are
// taken as they are, in world units.
FloorShape WorldShape(const NavMeshFloor& floor) {
    const Transform* t = floor.GetTransform();
    FloorShape shape;
    shape.height = t->Position().y;
    shape.agentRadius = floor.agentRadius;
    shape.cellSize = floor.cellSize;
    auto toWorld = [&](const std::vector<FloorOutline>& list) {
        std::vector<FloorOutline> out;
        for (const auto& o : list) {
            FloorOutline w;
            for (Vector2 p : o.points) {
                Vector3 at = t->TransformPoint({p.x, 0.0f, p.y});
                w.points.push_back({at.x, at.z});
            }
            out.push_back(std::move(w));
        }
        return out;
    };
    shape.outlines = toWorld(floor.outlines);
    shape.holes = toWorld(floor.holes);
    return shape;
}

// Names all the floors, because they are built as one mesh and the builder does not say which of
// them failed. The file is that of the first floor whose scene has a path.
std::string Describe(const std::vector<NavMeshFloor*>& floors) {
    std::string file, names;
    for (const NavMeshFloor* f : floors) {
        if (file.empty() && f->GetGameObject()->GetScene())
            file = f->GetGameObject()->GetScene()->Path();
        names += (names.empty() ? "" : ", ") + f->GetGameObject()->Path();
    }
    return ContentError::Format(file, names, "NavMeshFloor.outlines", "");
}

} // namespace

NavMeshWorld& NavMeshWorld::Instance() {
    static NavMeshWorld instance;
    return instance;
}

NavMeshWorld::NavMeshWorld() {
    // The hooks may capture this because the instance is a function-local static that lives until
    // the program ends.
    FrameHooks::AddResetHook([this] { Reset(); }).Release();
    FrameHooks::Add(FramePhase::Update, [this] { Step(Time::DeltaTime()); }).Release();
    ListenForScenes();
}

void NavMeshWorld::ListenForScenes() {
    // The mesh is built as a scene with floors finishes loading, so that a floor that cannot be built is
    // reported with the load rather than in some later frame.
    sceneLoaded_ = SceneManager::SceneLoaded().Add([this](Scene*, LoadSceneMode) { Ensure(); });
}

void NavMeshWorld::Reset() {
    ListenForScenes();
    // Done here because the list is emptied before Release runs, whose own loop then finds no
    // agents.
    for (NavMeshAgent* a : agents_)
        a->index_ = -1;
    agents_.clear();
    floors_.clear();
    Release();
    dirty_ = false;
}

// Indices are cleared first, since an old one would point at some other agent's slot in the next
// crowd. The crowd and the query refer to the mesh and so go before it. Detour's free functions
// accept null, so this also works with no mesh or one half set up.
void NavMeshWorld::Release() {
    for (NavMeshAgent* a : agents_)
        a->index_ = -1;
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    crowd_ = nullptr;
    query_ = nullptr;
    mesh_ = nullptr;
}

void NavMeshWorld::AddFloor(NavMeshFloor* floor) {
    if (std::find(floors_.begin(), floors_.end(), floor) == floors_.end())
        floors_.push_back(floor);
    dirty_ = true;
}

void NavMeshWorld::RemoveFloor(NavMeshFloor* floor) {
    std::erase(floors_, floor);
    dirty_ = true;
}

void NavMeshWorld::AddAgent(NavMeshAgent* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end())
        agents_.push_back(agent);
    // If Ensure rebuilds, the agent is already listed and has been placed; placing it again gives
    // up that slot and takes a new one.
    if (Ensure())
        agent->Place();
}

void NavMeshWorld::RemoveAgent(NavMeshAgent* agent) {
    agent->Leave();
    std::erase(agents_, agent);
}

const dtQueryFilter& NavMeshWorld::Filter() const {
    static const dtQueryFilter filter;
    return filter;
}

bool NavMeshWorld::Ensure() {
    if (dirty_)
        Rebuild();
    return mesh_ != nullptr;
}

void NavMeshWorld::Rebuild() {
    // Cleared before anything else: Place calls Nearest, which calls Ensure, and a flag still set
    // would start the rebuild again without end. It also means that a failed build is reported
    // once and not tried again until a floor changes.
    dirty_ = false;
    Release();
    if (floors_.empty())
        return;
    std::vector<FloorShape> shapes;
    for (const NavMeshFloor* f : floors_)
        shapes.push_back(WorldShape(*f));
    auto built = NavMeshBuilder::Build(shapes);
    if (!built.mesh) {
        Log::Error(Describe(floors_) + built.error);
        return;
    }
    mesh_ = built.mesh;
    query_ = dtAllocNavMeshQuery();
    crowd_ = dtAllocCrowd();
    // The crowd must be told the largest agent radius when it is set up; 0.1 serves when no agent
    // is listed or all are smaller.
    float maxRadius = 0.1f;
    for (const NavMeshAgent* a : agents_)
        maxRadius = std::max(maxRadius, a->radius);
    if (dtStatusFailed(query_->init(mesh_, MaxQueryNodes)) || !crowd_->init(MaxAgents, maxRadius, mesh_)) {
        Log::Error(Describe(floors_) + "the navigation mesh's queries could not be set up");
        Release();
        return;
    }
    // Agents keep their walk state through Release, so Place asks the new crowd for the
    // destination of a walk under way.
    for (NavMeshAgent* a : agents_)
        a->Place();
}

std::optional<Vector3> NavMeshWorld::Nearest(Vector3 point, float reach, dtPolyRef* polygon) {
    if (!Ensure())
        return std::nullopt;
    const float centre[3] = {point.x, point.y, point.z};
    // Half sizes of the search box: a reach of 2 looks 2 to each side in x and z, and 4 up and
    // down.
    const float extents[3] = {reach, reach + 2.0f, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a reference of 0 when the box holds no polygon, so both are
    // tested.
    if (dtStatusFailed(query_->findNearestPoly(centre, extents, &Filter(), &ref, nearest)) || ref == 0)
        return std::nullopt;
    if (polygon)
        *polygon = ref;
    return Vector3{nearest[0], nearest[1], nearest[2]};
}

void NavMeshWorld::Step(float dt) {
    if (!Ensure() || agents_.empty())
        return;
    // The list may change under the agents' own steps (a placement failing), so walk a copy.
    std::vector<NavMeshAgent*> agents = agents_;
    // All agents catch up before the crowd moves, so that it steers them around each other's
    // present places.
    for (NavMeshAgent* a : agents)
        a->BeforeStep();
    // With no time passing the crowd stands still, but agents moved by other code are still put
    // back on the mesh.
    if (dt > 0.0f)
        crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents)
        a->AfterStep();
}

} // namespace Engine::Nav
