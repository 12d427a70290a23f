/*
 * Runs a cat's state machine and gives way to outside control when the cat is held or uses
 * furniture. Update drives `currState`, and ToggleAI starts or stops it together with the
 * navigation agent. GrabCat, OnEnterFurniture and OnExitFurniture each stop the machine; it
 * resumes when the cat is dropped or when the exit reaction in `exitSeq_` has played. That pending
 * restart must be killed whenever something else takes hold of the cat. Body animations play on
 * track 0 and the tail on `tailTrackId`.
 */
#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatSkeleton.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/SortingGroup.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::DuredeHouse::CatFSM {

using Brasko::Data::Direction;

ENGINE_REGISTER(CatBrain);

void CatBrain::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("CatType", catType);
    r.Field("Animator", animator);
    r.Field("Agent", agent);
    r.Field("MoveRangeBox", moveRangeBox);
    r.Field("GameTimer", gameTimer);
    r.Field("sortingGroup", sortingGroup);
    r.Field("headPivot", headPivot);
    r.Field("baseState", baseState);
    r.Field("flipTweenConfig", flipTweenConfig);
    r.Field("tailTimer", tailTimer);
    r.Field("tailSpecialTimeRange", tailSpecialTimeRange);
    r.Field("tailTrackId", tailTrackId);
    r.Field("tailIdle", tailIdle);
    r.Field("tailSpecial", tailSpecial);
    r.Field("grabAnim", grabAnim);
    r.Field("feedbackAnim", feedbackAnim);
    r.Field("shadow", shadow);
    r.Field("currFurniture", currFurniture);
    r.Field("currState", currState);
    r.Field("currDir", currDir);
    r.Field("currRot", currRot);
    r.Field("flipTimer", flipTimer);
    r.Field("positiveParticle", positiveParticle);
    r.Field("negativeParticle", negativeParticle);
}

void CatBrain::Awake() {
    ToggleAI(true, nullptr);
    SetSorting(0);
    SetShadow(false);
}

void CatBrain::OnEnable() {
    Utility::CatSkeleton::Set(Animator(), tailTrackId, tailIdle, true);
    // Out of step, so that several cats' tails never swing together.
    Utility::CatSkeleton::Add(Animator(), tailTrackId, tailIdle, true, Engine::Random::Range(0.0f, 0.3f));
    // Drawn anew on each enable and after each special swing, so the pauses vary within the range.
    tailTimer.Set(Engine::Random::Range(tailSpecialTimeRange.x, tailSpecialTimeRange.y));
}

void CatBrain::OnDestroy() {
    // The sequence's callback acts on this cat, so it must not outlive it.
    exitSeq_.Kill();
}

void CatBrain::Update() {
    flipTimer.OnTime();
    // A state returns true when it is done. OnEnd then names its successor, which is stored before
    // its OnStart runs, so a state that looks at `currState` there finds itself. A null successor
    // leaves the cat without a state until ToggleAI starts one.
    if (currState && currState->OnUpdate(*this)) {
        const State::CatStateSO* next = currState->OnEnd(*this);
        currState = next;
        if (next)
            next->OnStart(*this);
    }
    if (tailTimer.OnTime()) {
        Utility::CatSkeleton::Set(Animator(), tailTrackId, tailSpecial, false);
        // The special swing is queued a second time, so it plays twice before the looping idle
        // returns.
        Utility::CatSkeleton::Add(Animator(), tailTrackId, tailSpecial, false, 0.0f);
        Utility::CatSkeleton::Add(Animator(), tailTrackId, tailIdle, true, 0.0f);
        tailTimer.Set(Engine::Random::Range(tailSpecialTimeRange.x, tailSpecialTimeRange.y));
    }
}

int CatBrain::SortingOrder() const {
    return sortingGroup ? sortingGroup->SortingOrder() : 0;
}

void CatBrain::SetSorting(int order) {
    if (sortingGroup)
        sortingGroup->SetSortingOrder(order);
}

void CatBrain::SetShadow(bool active) {
    if (shadow)
        shadow->SetActive(active);
}

// Starts the machine in `state`, or in `baseState` when that is null, or stops it. Stopping drops
// the current state without calling its OnEnd. Without an agent, or while the object is inactive
// in the hierarchy, nothing changes at all, `currState` included.
void CatBrain::ToggleAI(bool enable, const State::CatStateSO* state) {
    Engine::Nav::NavMeshAgent* navAgent = Agent();
    if (!navAgent || !GetGameObject()->ActiveInHierarchy())
        return;
    if (enable) {
        // The agent is enabled and cleared of its old path before OnStart, so the state begins
        // with an agent it can direct.
        navAgent->SetEnabled(true);
        if (navAgent->IsOnNavMesh())
            navAgent->ResetPath();
        currState = state ? state : baseState;
        if (currState)
            currState->OnStart(*this);
    } else {
        navAgent->SetEnabled(false);
        currState = nullptr;
    }
}

void CatBrain::DoFlip(Direction dir) {
    // A turn asked for while `flipTimer` is enabled is dropped, not queued, and `currDir` keeps
    // its old value.
    if (dir == currDir || flipTimer.IsEnabled)
        return;
    flipTimer.Clear(false);
    currDir = dir;
    // Other directions are recorded but do not turn the figure, which keeps its last left or right
    // facing.
    if (dir != Direction::Left && dir != Direction::Right)
        return;
    // The figure is turned about its y axis: 180 degrees for left, 0 for right.
    currRot = dir == Direction::Left ? 180.0f : 0.0f;
    Skeletal::SkeletonComponent* figure = Animator();
    if (!figure)
        return;
    const float duration = flipTweenConfig ? flipTweenConfig->duration : 0.0f;
    ::Tween::LocalRotate(figure->GetTransform(), {0.0f, currRot, 0.0f}, duration)
        .SetEase(flipTweenConfig ? flipTweenConfig->ease : ::Tween::Ease::Linear)
        .SetDelay(flipTweenConfig ? flipTweenConfig->delay : 0.0f)
        .SetLink(figure->GetGameObject());
}

void CatBrain::GrabCat(bool enable) {
    SetShadow(enable);
    if (enable) {
        // A reaction still playing would restart the machine and walk the held cat away.
        exitSeq_.Kill();
        // The furniture is told while `currFurniture` still refers to it; the reference is cleared
        // afterwards.
        if (Furniture::FurnitureBrain* furniture = currFurniture.Get())
            furniture->CatCancel(this);
        currFurniture = {};
        ToggleAI(false);
        // Draws the held cat above its usual order of 0.
        SetSorting(2);
        Utility::CatSkeleton::Set(Animator(), 0, grabAnim, true, 0.1f);
    } else {
        SetSorting(0);
        Engine::Vector3 local = GetTransform()->LocalPosition();
        local.y = DropHeight;
        GetTransform()->SetLocalPosition(local);
        // Comes before ToggleAI, so the agent is switched on only after the cat has been moved
        // over the walkable floor.
        PutOnFloor();
        ToggleAI(true, nullptr);
    }
}

// Shifts the cat sideways to the nearest walkable point and keeps its height. Without a mesh, or
// with no point in reach, it stays put.
void CatBrain::PutOnFloor() {
    if (!Engine::Nav::NavMesh::Exists())
        return;
    const Engine::Vector3 here = GetTransform()->Position();
    // Far enough to reach the floor from anywhere in the room.
    constexpr float Reach = 100.0f;
    if (auto onFloor = Engine::Nav::NavMesh::SamplePosition(here, Reach)) {
        const float dx = onFloor->x - here.x;
        const float dz = onFloor->z - here.z;
        // Compares squared distance, so offsets up to about 0.001 units are left alone.
        if (dx * dx + dz * dz > 1e-6f)
            GetTransform()->SetPosition({onFloor->x, here.y, onFloor->z});
    }
}

Skeletal::TrackEntryPtr CatBrain::PlayFeedback() {
    return Utility::CatSkeleton::Set(Animator(), 0, feedbackAnim, false, 0.0f);
}

namespace {

// How long a reaction entry plays: its animation once, at its own speed.
float ReactionSeconds(const Skeletal::TrackEntryPtr& entry) {
    if (!entry)
        return 0.0f;
    // An animation of 1.2 s at time scale 1.5 takes 0.8 s. A scale of zero or less falls back to
    // the plain length, which avoids a division by zero.
    return entry->TimeScale() > 0.0f ? entry->AnimationEnd() / entry->TimeScale() : entry->AnimationEnd();
}

} // namespace

::Tween::Sequence CatBrain::OnEnterFurniture(Furniture::FurnitureBrain* furniture, Direction dir,
                                             const Skeletal::AnimationReferenceAsset* postAnim) {
    // An exit reaction still pending would switch the AI back on while the cat is on the
    // furniture.
    exitSeq_.Kill();
    currFurniture = Engine::Ref<Furniture::FurnitureBrain>(furniture);
    SetShadow(false);
    SetSorting(0);
    ToggleAI(false);
    if (dir == Direction::Left || dir == Direction::Right)
        DoFlip(dir);
    auto entry = PlayFeedback();
    // Queued behind the reaction, so the looping pose follows once that has played.
    Utility::CatSkeleton::Add(Animator(), 0, postAnim, true, 0.0f, 0.2f);
    // The returned sequence only waits out the reaction, and callers can append to it. The AI
    // stays off when it ends.
    auto seq = ::Tween::Sequence::Create();
    seq.AppendInterval(ReactionSeconds(entry));
    return seq;
}

::Tween::Sequence CatBrain::OnExitFurniture(Direction dir, const State::CatStateSO* postState,
                                            bool isPositive) {
    SetShadow(false);
    SetSorting(0);
    ToggleAI(false);
    if (dir == Direction::Left || dir == Direction::Right)
        DoFlip(dir);
    auto entry = PlayFeedback();
    if (!isPositive && negativeParticle) {
        // Off and then on, because activating an object that is still active from last time would
        // not start the effect again.
        negativeParticle->SetActive(false);
        negativeParticle->SetActive(true);
    }
    // Ends an earlier exit first, so that only one restart of the AI is ever pending.
    exitSeq_.Kill();
    exitSeq_ = ::Tween::Sequence::Create();
    exitSeq_.AppendInterval(ReactionSeconds(entry))
        .AppendCallback(Engine::BindLambda(this, [entry, postState](CatBrain* self) {
            if (entry)
                entry->SetMixDuration(0.2f);
            // The AI resumes only after the reaction; a null `postState` leads to `baseState`.
            self->ToggleAI(true, postState);
        }));
    return exitSeq_;
}

void CatBrain::PlayPositiveParticle() {
    if (positiveParticle) {
        // Restarted by the same off and on as the negative effect.
        positiveParticle->SetActive(false);
        positiveParticle->SetActive(true);
    }
}

Engine::Vector3 CatBrain::HeadPos() const {
    // Falls back to the cat's own position when no head pivot is set.
    return headPivot ? headPivot->Position() : GetTransform()->Position();
}

} // namespace Tovrin::Core::DuredeHouse::CatFSM
