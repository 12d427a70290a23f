#pragma once

#include <optional>
#include <vector>

#include <DetourNavMesh.h>

#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Subscription.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine::Nav {

class NavMeshAgent;
class NavMeshFloor;

/// Internal to platform/nav. The run's one navigation mesh, built from the enabled floors, with its query and
/// the crowd that moves the agents. Emptied when an engine world starts or ends. The agents move in the
/// Update phase, after the components' own Update.
class NavMeshWorld {
public:
    static NavMeshWorld& Instance();

    void AddFloor(NavMeshFloor* floor);
    void RemoveFloor(NavMeshFloor* floor);
    void MarkDirty() { dirty_ = true; }
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);

    /// Rebuilds the mesh when a floor changed; false when there is no mesh (no floor, or a floor that
    /// cannot be built, which is logged once per change).
    bool Ensure();
    dtNavMeshQuery* Query() { return query_; }
    dtCrowd* Crowd() { return crowd_; }
    const dtQueryFilter& Filter() const;
    /// The nearest point of the mesh within `reach` (horizontally) of `point`, with its polygon.
    std::optional<Vector3> Nearest(Vector3 point, float reach, dtPolyRef* polygon = nullptr);

    /// Moves every agent by `dt` seconds.
    void Step(float dt);

private:
    NavMeshWorld();
    void Reset();
    void ListenForScenes();
    void Release();
    void Rebuild();

    std::vector<NavMeshFloor*> floors_;
    std::vector<NavMeshAgent*> agents_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    bool dirty_ = false;
    Subscription sceneLoaded_;
};

} // namespace Engine::Nav
