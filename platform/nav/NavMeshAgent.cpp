/*
 * Ties an object to one slot in Detour's crowd and keeps its transform and that slot in step.
 * NavMeshWorld calls BeforeStep, moves the crowd, then calls AfterStep; index_ is the link between
 * the two sides and is -1 while there is no slot. SetDestination hands a goal to the crowd,
 * hasPath_ and arrived_ record how the walk stands, and AfterStep ends it at the stopping
 * distance. placedAt_ tells the agent's own moves from those of other code.
 */
#include "platform/nav/NavMeshAgent.h"

#include <algorithm>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshWorld.h"

namespace Engine::Nav {

ENGINE_REGISTER(NavMeshAgent);

namespace {

// Detour's agents ease into their goal and never quite reach it; within this much of the stopping
// distance a walk counts as done and the agent is set down exactly there.
constexpr float ArrivalTolerance = 0.02f;

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

// Looked up afresh on each call, because a rebuild of the mesh frees the crowd and with it the
// agents this pointer leads to. Null when there is no crowd or no slot.
const dtCrowdAgent* CrowdAgent(int index) {
    dtCrowd* crowd = NavMeshWorld::Instance().Crowd();
    return crowd && index >= 0 ? crowd->getAgent(index) : nullptr;
}

} // namespace

NavMeshAgent::~NavMeshAgent() {
    NavMeshWorld::Instance().RemoveAgent(this);
}

void NavMeshAgent::OnEnable() {
    NavMeshWorld::Instance().AddAgent(this);
}

void NavMeshAgent::OnDisable() {
    NavMeshWorld::Instance().RemoveAgent(this);
}

// Gives up any slot held, then takes a new one at the mesh point nearest the transform and moves
// the transform there. It runs on enabling, after a rebuild, on a warp and, while the agent has no
// slot, before each crowd step.
void NavMeshAgent::Place() {
    Leave();
    auto& world = NavMeshWorld::Instance();
    Vector3 at = GetTransform()->Position();
    auto nearest = world.Nearest(at, PlacementReach);
    if (!nearest) {
        // Said once: the agent tries again every frame until the mesh is in reach.
        if (!offMeshReported_)
            Log::Warning("NavMeshAgent on \"" + GetGameObject()->Path() + "\": no navigation mesh near " +
                         std::to_string(at.x) + ", " + std::to_string(at.y) + ", " + std::to_string(at.z));
        offMeshReported_ = true;
        return;
    }
    offMeshReported_ = false;
    dtCrowdAgentParams params{};
    // Keeps the two ranges derived from the radius above zero: a radius of 0 becomes 0.01 and
    // still looks 0.12 around itself.
    params.radius = radius > 0.0f ? radius : 0.01f;
    params.height = 1.0f;
    params.maxAcceleration = acceleration;
    params.maxSpeed = speed;
    // Both ranges grow with the body: the default radius of 0.1 gives 1.2 for the neighbours and
    // edges considered and 3.0 for shortening the path.
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 1.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const float pos[3] = {nearest->x, nearest->y, nearest->z};
    index_ = world.Crowd()->addAgent(pos, &params);
    if (index_ < 0) {
        Log::Warning("NavMeshAgent on \"" + GetGameObject()->Path() + "\": the crowd is full");
        return;
    }
    GetTransform()->SetPosition(*nearest);
    // Remembered so that BeforeStep does not take this move for one made by other code.
    placedAt_ = *nearest;
    // A walk under way goes on from the new place; one that had ended stays ended.
    if (hasPath_ && !arrived_ && !SetDestination(destination_))
        hasPath_ = false;
}

// Keeps hasPath_, arrived_ and destination_, from which Place takes up the walk again. The index
// must belong to the present crowd; NavMeshWorld sets it to -1 before it frees one.
void NavMeshAgent::Leave() {
    if (index_ >= 0 && NavMeshWorld::Instance().Crowd())
        NavMeshWorld::Instance().Crowd()->removeAgent(index_);
    index_ = -1;
}

// Copies the slot's parameters back with only speed and acceleration changed, so the rest stay as
// Place set them. Without a slot nothing needs pushing, since Place reads the fields when it takes
// one.
void NavMeshAgent::PushParameters() {
    dtCrowd* crowd = NavMeshWorld::Instance().Crowd();
    if (!crowd || index_ < 0)
        return;
    dtCrowdAgentParams params = crowd->getAgent(index_)->params;
    params.maxSpeed = speed;
    params.maxAcceleration = acceleration;
    crowd->updateAgentParameters(index_, &params);
}

void NavMeshAgent::SetSpeed(float value) {
    speed = value;
    PushParameters();
}

void NavMeshAgent::SetAcceleration(float value) {
    acceleration = value;
    PushParameters();
}

bool NavMeshAgent::IsOnNavMesh() const {
    const dtCrowdAgent* a = CrowdAgent(index_);
    // A slot alone is not enough: the crowd must also count the agent as walking, not as invalid
    // or crossing an off-mesh link.
    return a && a->active && a->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::SetDestination(Vector3 point) {
    if (!IsOnNavMesh()) {
        Log::Warning("NavMeshAgent on \"" + GetGameObject()->Path() +
                     "\": a destination needs an agent on "
                     "the navigation mesh");
        return false;
    }
    dtPolyRef ref = 0;
    auto nearest = NavMeshWorld::Instance().Nearest(point, PlacementReach, &ref);
    if (!nearest)
        return false;
    const float target[3] = {nearest->x, nearest->y, nearest->z};
    if (!NavMeshWorld::Instance().Crowd()->requestMoveTarget(index_, ref, target))
        return false;
    // Written only after the crowd has taken the request, so a refusal leaves a walk under way as
    // it was. The point kept is the one on the mesh, not the one asked for.
    destination_ = *nearest;
    hasPath_ = true;
    arrived_ = false;
    return true;
}

Vector3 NavMeshAgent::Destination() const {
    return hasPath_ ? destination_ : GetTransform()->Position();
}

void NavMeshAgent::ResetPath() {
    // Cleared even without a slot, or Place would later resume a walk that was dropped. arrived_
    // may stay set, as it is read only together with hasPath_.
    hasPath_ = false;
    if (IsOnNavMesh())
        NavMeshWorld::Instance().Crowd()->resetMoveTarget(index_);
}

bool NavMeshAgent::PathPending() const {
    const dtCrowdAgent* a = CrowdAgent(index_);
    return hasPath_ && a && a->targetState != DT_CROWDAGENT_TARGET_VALID &&
           a->targetState != DT_CROWDAGENT_TARGET_NONE && a->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

float NavMeshAgent::RemainingDistance() const {
    const dtCrowdAgent* a = CrowdAgent(index_);
    if (!hasPath_ || !a)
        return 0.0f;
    if (PathPending())
        return std::numeric_limits<float>::infinity();
    // Asked before the target state: arriving resets the crowd's target, so a finished walk would
    // otherwise be measured as a failed search.
    if (arrived_)
        return arrivedRemaining_;
    if (a->targetState != DT_CROWDAGENT_TARGET_VALID) // the search failed: as far as the goal
        return Vector3::Distance(ToVector(a->npos), destination_);
    // The walk along the corridor's polygons to its end, which is the reachable point nearest the goal.
    dtNavMeshQuery* query = NavMeshWorld::Instance().Query();
    constexpr int MaxCorners = 64;
    float corners[MaxCorners * 3];
    int count = 0;
    query->findStraightPath(a->corridor.getPos(), a->corridor.getTarget(), a->corridor.getPath(),
                            a->corridor.getPathCount(), corners, nullptr, nullptr, &count, MaxCorners);
    float length = 0.0f;
    // Measured from the agent itself, so a gap between it and the first corner counts too. With no
    // gap, stretches of 3 and 4 add up to 7.
    Vector3 from = ToVector(a->npos);
    for (int i = 0; i < count; ++i) {
        Vector3 to = ToVector(&corners[i * 3]);
        length += Vector3::Distance(from, to);
        from = to;
    }
    return length;
}

Vector3 NavMeshAgent::Velocity() const {
    const dtCrowdAgent* a = CrowdAgent(index_);
    return a ? ToVector(a->vel) : Vector3{};
}

bool NavMeshAgent::Warp(Vector3 point) {
    if (!IsActiveAndEnabled())
        return false;
    // Moved before Ensure, because a rebuild there places the listed agents at their transforms.
    // When no mesh is in reach the object stays at this point.
    GetTransform()->SetPosition(point);
    if (!NavMeshWorld::Instance().Ensure())
        return false;
    Place();
    return IsOnNavMesh();
}

void NavMeshAgent::BeforeStep() {
    if (index_ < 0) {
        Place(); // an agent whose mesh arrived late, or that stood off the mesh, tries again
        return;
    }
    // Other code moved the object (a cat dropped on the floor): stand on the mesh where it is now.
    if (!(GetTransform()->Position() == placedAt_))
        Warp(GetTransform()->Position());
}

void NavMeshAgent::AfterStep() {
    dtCrowd* crowd = NavMeshWorld::Instance().Crowd();
    if (!crowd || index_ < 0)
        return;
    dtCrowdAgent* a = crowd->getEditableAgent(index_);
    if (hasPath_ && !arrived_ && a->targetState == DT_CROWDAGENT_TARGET_VALID) {
        float remaining = RemainingDistance();
        if (remaining <= stoppingDistance + ArrivalTolerance) {
            // The test against zero guards the division below when the stopping distance is
            // negative.
            if (remaining > stoppingDistance && remaining > 0.0f) {
                // Set down exactly at the stopping distance along the last straight stretch.
                Vector3 pos = ToVector(a->npos), goal = ToVector(a->corridor.getTarget());
                // With a stopping distance of 0.5 and 0.51 left, the factor is 1 - 0.5 / 0.51,
                // about 0.02, which moves the agent 0.01 towards the goal. A stopping distance of
                // 0 gives the factor 1 and lands on the goal.
                Vector3 to = pos + (goal - pos) * (1.0f - stoppingDistance / remaining);
                const float p[3] = {to.x, to.y, to.z};
                // Moving through the corridor keeps its first polygon in step with the position.
                // The result is held to the mesh and may differ from p, so npos is read back from
                // the corridor.
                a->corridor.movePosition(p, NavMeshWorld::Instance().Query(),
                                         &NavMeshWorld::Instance().Filter());
                dtVcopy(a->npos, a->corridor.getPos());
            }
            crowd->resetMoveTarget(index_);
            // Without this the agent would only slow down at its acceleration and drift past the
            // place it was just set on.
            dtVset(a->vel, 0, 0, 0);
            arrived_ = true;
            // The smaller value fits both cases: 0.51 left was moved up to 0.5, while 0.45 left
            // stayed where it was and remains 0.45.
            arrivedRemaining_ = std::min(remaining, stoppingDistance);
        }
    }
    Vector3 at = ToVector(a->npos);
    GetTransform()->SetPosition(at);
    // Read back rather than copied from at, so that the exact comparison in BeforeStep holds even
    // if the transform rounds what it is given.
    placedAt_ = GetTransform()->Position();
}

void NavMeshAgent::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("speed", speed);
    r.Field("acceleration", acceleration);
    r.Field("stoppingDistance", stoppingDistance);
    r.Field("radius", radius);
}

} // namespace Engine::Nav
