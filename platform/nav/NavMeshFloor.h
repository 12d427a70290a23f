#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/nav/FloorOutline.h"

namespace Engine::Nav {

/// The walkable floor of a scene: one or more outlines, less the holes cut into them (the feet of
/// furniture, a pond), lying in the object's local x-z plane at the object's height. Every enabled floor
/// of the loaded scenes goes into the one navigation mesh, which is rebuilt before the next agent update
/// or query after a floor appears, changes its shape or goes away. The floor object's pose is read when
/// the mesh is built: moving the object later does not move the mesh.
class NavMeshFloor : public Behaviour {
public:
    ~NavMeshFloor() override;
    const std::vector<FloorOutline>& Outlines() const { return outlines; }
    const std::vector<FloorOutline>& Holes() const { return holes; }
    /// Replaces the shape; a bad outline throws the same ContentError its content would give.
    void SetShape(std::vector<FloorOutline> outlines, std::vector<FloorOutline> holes);

    void Reflect(Reflector& r) override;

    std::vector<FloorOutline> outlines;
    std::vector<FloorOutline> holes;
    /// How far the walkable area keeps from the outlines' edges (the agents' body size).
    float agentRadius = 0.1f;
    /// The size of the grid the floor is sampled on; edges are true to about this size.
    float cellSize = 0.05f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine::Nav
