#pragma once

#include <limits>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine::Nav {

/// Walks its object over the navigation mesh (Detour's crowd steers it around the floor's edges and the
/// other agents). While enabled on an active object it stands on the mesh at the walkable point nearest
/// its transform, and each frame, after the components' Update, the crowd moves it and its transform
/// follows; a transform moved by other code puts the agent back on the mesh at the nearest point.
/// A destination it cannot reach takes it to the reachable point nearest it.
class NavMeshAgent : public Behaviour {
public:
    ~NavMeshAgent() override;

    /// Placed on the mesh (enabled, with a mesh within reach of its position).
    bool IsOnNavMesh() const;
    /// Starts a walk to the mesh point nearest `point`; false (and nothing changes) when the agent is not
    /// on the mesh or no mesh point is near `point`.
    bool SetDestination(Vector3 point);
    /// The point it walks to (nearest `point` on the mesh), or its position when it has no path.
    Vector3 Destination() const;
    /// Drops the walk: the agent slows down where it is.
    void ResetPath();
    bool HasPath() const { return hasPath_; }
    /// While the path is still being searched, RemainingDistance() is infinite.
    bool PathPending() const;
    /// The distance still to walk along the path; 0 without a path.
    float RemainingDistance() const;
    Vector3 Velocity() const;
    /// Puts the agent on the mesh at the point nearest `point`; false when none is within reach.
    bool Warp(Vector3 point);

    float Speed() const { return speed; }
    void SetSpeed(float value);
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value);
    /// The walk ends (and the agent stops) once the remaining distance is at most this.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }
    float Radius() const { return radius; }

    void Reflect(Reflector& r) override;

    float speed = 3.5f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.1f;

    /// How far (horizontally) from its transform the agent looks for the mesh when placed or warped.
    static constexpr float PlacementReach = 2.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    void Place();
    void Leave();
    void PushParameters();
    /// Before the crowd moves: follow a transform moved by other code.
    void BeforeStep();
    /// After the crowd moves: the transform follows, and a walk within stopping distance ends.
    void AfterStep();

    int index_ = -1; // slot in the crowd, -1 when not on the mesh
    bool hasPath_ = false;
    bool arrived_ = false; // the walk ended within stopping distance
    float arrivedRemaining_ = 0.0f;
    bool offMeshReported_ = false;
    Vector3 destination_;
    Vector3 placedAt_; // the transform position this agent last wrote or read
};

} // namespace Engine::Nav
