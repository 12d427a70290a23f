/*
 * Lets one cat at a time use a piece of furniture. OnCatEnter accepts or refuses a cat, starts the
 * timer and plays the entry; Update notices the timer running out and builds the end sequence,
 * which sends the cat out and frees the piece. CatCancel and ForceCatOut break a use off early.
 * They all share currCat, currTimer and _endSeq, so a change of occupant has to stop the old end
 * sequence as well.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"

#include "framework/Runtime/Extensions/ListExtension.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IAnimator.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IHighlighter.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IPop.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/IHeartSpawner.h"
#include "platform/engine/Bind.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/tasks/Awaiters.h"
#include "platform/tasks/Task.h"

namespace Tovrin::Core::DuredeHouse::Furniture {

using Brasko::Data::Direction;
using CatFSM::CatBrain;
using CatFSM::Architecture::CatFeedback;
using CatFSM::Architecture::CatFlag;

ENGINE_REGISTER(FurnitureBrain);

namespace {

// One common flag is enough: flags 01 and 11 share 01. An empty set matches no cat.
bool Shares(CatFlag cat, CatFlag set) {
    return (cat & set) != CatFlag::None;
}

// None means no fixed side, so one is drawn; a set direction is returned unchanged.
Direction OrRandomSide(Direction dir) {
    if (dir != Direction::None)
        return dir;
    return Engine::Random::Range(0, 2) == 0 ? Direction::Left : Direction::Right;
}

// Both Refs are held by value across the wait and checked after it, so a cat or pivot destroyed in
// between is skipped.
Tasks::Task<void> MoveNextFrame(Engine::Ref<CatBrain> cat, Engine::Ref<Engine::Transform> pivot) {
    co_await Tasks::NextFrame();
    if (cat && pivot)
        cat->GetTransform()->SetPosition(pivot->Position());
}

} // namespace

void FurnitureBrain::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("positiveCats", positiveCats);
    r.Field("negativeCats", negativeCats);
    r.Field("positiveState", positiveState);
    r.Field("negativeState", negativeState);
    r.Field("catAnims", catAnims);
    r.Field("animDurationRange", animDurationRange);
    r.Field("enterDir", enterDir);
    r.Field("exitDir", exitDir);
    r.Field("catPivots", catPivots);
    r.Field("catExitPivot", catExitPivot);
    r.Field("ArrowPivot", arrowPivot);
    r.Field("currCat", currCat);
    r.Field("currTimer", currTimer);
    r.Field("highlightSfx", highlightSfx);
    r.Field("useSfx", useSfx);
}

void FurnitureBrain::Awake() {
    // The interfaces are not components, so the found object is cast across to Component for
    // keeping, and Highlighter and PieceAnimator cast it back. A piece without one keeps null,
    // which the callers of both check.
    _highlighter = dynamic_cast<Engine::Component*>(GetGameObject()->GetComponent<Decorator::IHighlighter>());
    _animator = dynamic_cast<Engine::Component*>(GetGameObject()->GetComponent<Decorator::IAnimator>());
}

void FurnitureBrain::OnDestroy() {
    _endSeq.Kill();
}

Decorator::IHighlighter* FurnitureBrain::Highlighter() const {
    return dynamic_cast<Decorator::IHighlighter*>(_highlighter.Get());
}

Decorator::IAnimator* FurnitureBrain::PieceAnimator() const {
    return dynamic_cast<Decorator::IAnimator*>(_animator.Get());
}

bool FurnitureBrain::TryEnterCat(CatBrain* cat) {
    if (currCat || !cat)
        return false;
    float chance = 0.2f;
    if (Shares(cat->CatType(), positiveCats))
        chance = 0.4f;
    else if (Shares(cat->CatType(), negativeCats))
        chance = -1.0f;
    if (Engine::Random::Range(0.0f, 1.0f) <= chance) {
        OnCatEnter(cat);
        return true;
    }
    return false;
}

// Needs a non-null cat. A cat in neither set is judged by chance, positive for draws up to 0.8, so
// two calls for the same cat can differ.
CatFeedback FurnitureBrain::EvaluateCat(const CatBrain* cat) const {
    if (CatFSM::Architecture::IsWithin(cat->CatType(), positiveCats))
        return CatFeedback::Positive;
    if (CatFSM::Architecture::IsWithin(cat->CatType(), negativeCats))
        return CatFeedback::Negative;
    return Engine::Random::Range(0.0f, 1.0f) <= 0.8f ? CatFeedback::Positive : CatFeedback::Negative;
}

void FurnitureBrain::OnCatEnter(CatBrain* newCat) {
    if (!newCat)
        return;
    // The refused cat is sent out before the occupant is touched, so a use in progress goes on
    // undisturbed.
    if (EvaluateCat(newCat) == CatFeedback::Negative) {
        CatOut(newCat, negativeState, false);
        return;
    }
    // A cat that enters again while it is the occupant is not thrown out first.
    if (CatBrain* occupant = currCat.Get(); occupant && occupant != newCat)
        CatOut(occupant, negativeState, false);
    // An end sequence left from the same cat's last use would pass its currCat check and send the
    // cat out early.
    EndUse();
    currCat = newCat;
    // Draws the length of this use between x and y of the range; Update ends the use when it runs
    // out.
    currTimer.Set(Engine::Random::Range(animDurationRange.x, animDurationRange.y));
    if (useSfx)
        useSfx->PlayOneShot();

    _seq.Kill();
    _seq = ::Tween::Sequence::Create();
    std::vector<Engine::Transform*> pivots;
    for (const auto& p : catPivots)
        pivots.push_back(p.Get());
    auto entry = CatIn(newCat, Brasko::Extensions::ListExtension::GetRandom(pivots),
                       Brasko::Extensions::ListExtension::GetRandom(catAnims));
    if (entry.IsActive())
        _seq.Append(entry);
    // Joined to the entry, so the piece and the cat start moving together.
    if (Decorator::IAnimator* animator = PieceAnimator()) {
        auto start = animator->StartAnimation();
        if (start.IsActive())
            _seq.Join(start);
    }
    // Reads currCat when it runs, after the entry: a cat taken away by CatCancel or ForceCatOut
    // meanwhile gets no particle and no heart.
    _seq.AppendCallback(Engine::BindLambda(this, [](FurnitureBrain* self) {
        CatBrain* cat = self->currCat.Get();
        if (!cat)
            return;
        cat->PlayPositiveParticle();
        if (auto* spawner = Engine::FindObjectOfType<IHeartSpawner>())
            spawner->OnGainWorldPos(cat->HeadPos());
    }));
    // Inserted at 0 so that the pops play along with the entry instead of after the reward.
    for (Decorator::IPop* pop : GetGameObject()->GetComponentsInChildren<Decorator::IPop>()) {
        auto popSeq = pop->Pop();
        if (popSeq.IsActive())
            _seq.Insert(0.0f, popSeq);
    }
}

::Tween::Sequence FurnitureBrain::CatIn(CatBrain* cat, Engine::Transform* pivot,
                                        const Skeletal::AnimationReferenceAsset* anim) {
    // Only schedules the move: the cat takes its place on the next frame, after OnEnterFurniture
    // has been called.
    ChangePos(cat, pivot);
    return cat->OnEnterFurniture(this, OrRandomSide(enterDir), anim);
}

void FurnitureBrain::CatOut(CatBrain* cat, const CatFSM::State::CatStateSO* state, bool isPositive) {
    if (!cat)
        return;
    // Without an exit pivot the cat stays where it is but still gets its exit state.
    ChangePos(cat, catExitPivot.Get());
    cat->OnExitFurniture(OrRandomSide(exitDir), state, isPositive);
}

void FurnitureBrain::ChangePos(CatBrain* cat, Engine::Transform* pivot) {
    MoveNextFrame(Engine::Ref<CatBrain>(cat), Engine::Ref<Engine::Transform>(pivot)).Forget();
}

// Stops only the pending end sequence; the timer and currCat are left for the caller to handle.
void FurnitureBrain::EndUse() {
    _endSeq.Kill();
}

void FurnitureBrain::Update() {
    if (!currTimer.OnTime())
        return;
    // Stopped first, so that the end sequence is built once and not again on each following frame.
    currTimer.Stop(true);
    EndUse();
    // The cat the use belongs to; a cat that has been picked up (or replaced) meanwhile is left alone.
    Engine::Ref<CatBrain> user = currCat;
    _endSeq = ::Tween::Sequence::Create();
    if (Decorator::IAnimator* animator = PieceAnimator()) {
        // The cat waits for the piece's ending: about 0.8 s for Animator_CatWheel, 0.01 s for
        // Animator_AshBox, and no time without an animator.
        auto end = animator->EndAnimation();
        if (end.IsActive())
            _endSeq.Append(end);
    }
    _endSeq.AppendCallback(Engine::BindLambda(this, [user](FurnitureBrain* self) {
        if (user && self->currCat == user.Get())
            self->CatOut(user.Get(), self->positiveState, true);
    }));
    // Frees the piece for the next cat, unless another one has taken it since the timer ran out.
    _endSeq.AppendCallback(Engine::BindLambda(this, [user](FurnitureBrain* self) {
        if (self->currCat == user.Get())
            self->currCat = {};
    }));
}

// Ends the use without CatOut, so the cat is neither moved nor given an exit state here. A call
// for a cat that is not the occupant changes nothing.
void FurnitureBrain::CatCancel(CatBrain* cat) {
    if (!cat || currCat.Get() != cat)
        return;
    currTimer.Stop(true);
    EndUse();
    currCat = {};
    if (Decorator::IAnimator* animator = PieceAnimator())
        animator->CancelAnimation();
}

// Unlike CatCancel, sends the occupant to the exit with the negative state before clearing the
// use.
void FurnitureBrain::ForceCatOut() {
    CatBrain* cat = currCat.Get();
    if (!cat)
        return;
    CatOut(cat, negativeState, false);
    currTimer.Stop(true);
    EndUse();
    currCat = {};
    if (Decorator::IAnimator* animator = PieceAnimator())
        animator->CancelAnimation();
}

// The sound belongs to switching on only, and plays even when the piece has no highlighter.
void FurnitureBrain::SetHighlight(bool enable) {
    if (Decorator::IHighlighter* highlighter = Highlighter())
        highlighter->Highlight(enable);
    if (enable && highlightSfx)
        highlightSfx->PlayOneShot();
}

} // namespace Tovrin::Core::DuredeHouse::Furniture
