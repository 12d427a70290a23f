/*
 * Walks a cat across the nav mesh: starting picks a random destination and speed, updating turns
 * the cat and paces its animation, and ending drops the path before the base class draws the next
 * state. Arrival ends this state, not the game timer that the base OnStart also arms.
 */
#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO_Move.h"

#include <algorithm>
#include <cmath>

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatSkeleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::State {

ENGINE_REGISTER(CatStateSO_Move);

void CatStateSO_Move::Reflect(Engine::Reflector& r) {
    CatStateSO::Reflect(r);
    r.Field("moveSpeedRange", moveSpeedRange);
    r.Field("acceleration", acceleration);
    r.Field("animSpdMinScl", animSpdMinScl);
    r.Field("animSpdMultiplier", animSpdMultiplier);
}

void CatStateSO_Move::OnStart(CatBrain& cat) const {
    Engine::Nav::NavMeshAgent* agent = cat.Agent();
    if (agent) {
        // The area is centred on the world origin: only the box's size is read.
        const Engine::Vector3 s =
            cat.MoveRangeBox() ? cat.MoveRangeBox()->LocalScale() : Engine::Vector3::Zero();
        const float y = cat.GetTransform()->Position().y;
        // A box 4 wide gives x from -2 to 2. Without a box both ranges shrink to 0, so the cat
        // heads for x = 0, z = 0 at its own height.
        const float x = Engine::Random::Range(-s.x / 2.0f, s.x / 2.0f);
        const float z = Engine::Random::Range(-s.z / 2.0f, s.z / 2.0f);
        agent->SetEnabled(true);
        agent->SetSpeed(Engine::Random::Range(moveSpeedRange.x, moveSpeedRange.y));
        agent->SetAcceleration(acceleration);
        agent->SetDestination({x, y, z});
    }
    CatStateSO::OnStart(cat);
}

bool CatStateSO_Move::OnUpdate(CatBrain& cat) const {
    Engine::Nav::NavMeshAgent* agent = cat.Agent();
    // Velocity and distance are read only while the agent is on the mesh; otherwise the state
    // stays unfinished.
    if (!agent || !agent->IsOnNavMesh())
        return false;
    const Engine::Vector3 velocity = agent->Velocity();
    // The threshold keeps the facing steady when the cat walks almost straight in depth.
    if (std::abs(velocity.x) > 0.01f)
        cat.DoFlip(velocity.x > 0.0f ? Brasko::Data::Direction::Right : Brasko::Data::Direction::Left);
    if (auto entry = Utility::CatSkeleton::Current(cat.Animator(), 0)) {
        // At speed 0.5 and velocity 0.25 the ratio is 0.5; at a standstill the clamp lifts 0 to
        // animSpdMinScl. The multiplier comes after the clamp, so it scales both limits.
        // animSpdMinScl must not exceed 1, the clamp's upper bound.
        const float ratio = agent->Speed() > 0.0f ? velocity.Magnitude() / agent->Speed() : 0.0f;
        entry->SetTimeScale(std::clamp(ratio, animSpdMinScl, 1.0f) * animSpdMultiplier);
    }
    return agent->RemainingDistance() <= agent->StoppingDistance();
}

const CatStateSO* CatStateSO_Move::OnEnd(CatBrain& cat) const {
    // Without this the agent would keep walking to the old destination during the next state.
    if (Engine::Nav::NavMeshAgent* agent = cat.Agent(); agent && agent->IsOnNavMesh())
        agent->ResetPath();
    return CatStateSO::OnEnd(cat);
}

} // namespace Tovrin::Core::DuredeHouse::CatFSM::State
