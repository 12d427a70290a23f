/*
 * Moves a follower along the cells the player reached, a set number of cells behind. AddTargetPos
 * queues a cell, OnMoveEnd takes the oldest once enough are waiting, and UpdateTween aims the one
 * reusable move tween at it; the tween's completion calls OnMoveEnd again, so the chain runs until
 * the queue is short enough. Initialize must place the follower first, and a return animation
 * halts the chain.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/PlayerFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower {

ENGINE_REGISTER(PlayerFollower);

void PlayerFollower::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("animator", animator);
    r.Field("trackId", trackId);
    r.Field("idleAnim", idleAnim);
    r.Field("moveAnim", moveAnim);
    r.Field("failureReturnAnim", failureReturnAnim);
    r.Field("successReturnAnim", successReturnAnim);
    r.Field("queueDelay", queueDelay);
    r.Field("randPosOffset", randPosOffset);
    r.Field("randDelayRange", randDelayRange);
    r.Field("defaultDurationMultiplier", defaultDurationMultiplier);
    r.Field("moveDurationMultiplier", moveDurationMultiplier);
    r.Field("flipTweenConfig", flipTweenConfig);
    r.Field("currDir", currDir);
    r.Field("currRot", currRot);
}

// Builds the move tween once and again only if it is no longer active. Auto-kill is off because
// each move restarts the same tween; the target and the one-second duration are replaced in
// UpdateTween.
void PlayerFollower::MakeTween() {
    if (_tweener.IsActive())
        return;
    const Engine::Vector3 here = GetTransform()->Position();
    _tweener = ::Tween::Move(GetTransform(), here, 1.0f);
    _tweener.SetEase(::Tween::Ease::Linear).SetAutoKill(false).SetLink(GetGameObject());
    _tweener.OnPlay(Engine::BindLambda(this, [](PlayerFollower* self) {
        Skeletal::SkeletonComponent* skeleton = self->animator.Get();
        if (!skeleton || self->moveAnim.empty())
            return;
        Skeletal::AnimationState* state = skeleton->GetAnimationState();
        // The move animation plays once per hop and idle is queued behind it, so the follower
        // settles by itself if no further hop comes.
        if (auto move = state->SetAnimation(self->trackId, self->moveAnim, false))
            move->SetTimeScale(self->defaultDurationMultiplier);
        if (!self->idleAnim.empty())
            state->AddAnimation(self->trackId, self->idleAnim, true, 0.0f);
    }));
    _tweener.OnComplete(Engine::Bind(this, &PlayerFollower::OnMoveEnd));
    _tweener.Pause();
}

// Drops cells left from before, then travels to pos as an ordinary move, so the random offset and
// delay apply here too.
void PlayerFollower::Initialize(Engine::Vector2Int pos) {
    MakeTween();
    _destinationQueue.clear();
    UpdateTween(FollowerDestination(pos, InitDuration, ::Tween::Ease::Linear));
}

void PlayerFollower::UpdateTween(const FollowerDestination& destination) {
    // Counts the cells waiting beyond the intended lag. With queueDelay 1 and 4 cells left, the
    // backlog is 2 if MaxBacklog allows it; a moveDurationMultiplier of 0.8 then scales the
    // duration by 0.64.
    const int backlog =
        std::clamp(static_cast<int>(_destinationQueue.size()) - queueDelay - 1, 0, MaxBacklog);
    const float factor = std::pow(moveDurationMultiplier, static_cast<float>(backlog));
    Engine::Vector2 offset = Engine::Random::InsideUnitCircle();
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Normalising puts the offset on the rim, not inside: (0.3, 0.4) becomes (0.6, 0.8), and with
    // randPosOffset (0.1, 0.1) cell (2, 3) gives (2.06, 3.08). A near-zero vector would divide
    // badly, so it means no offset.
    offset =
        length > 1e-5f ? Engine::Vector2{offset.x / length, offset.y / length} : Engine::Vector2{0.0f, 0.0f};
    const Engine::Vector3 target{static_cast<float>(destination.coord.x) + offset.x * randPosOffset.x,
                                 static_cast<float>(destination.coord.y) + offset.y * randPosOffset.y, 0.0f};
    MakeTween();
    // Only a follower that is not behind pauses at random; one catching up leaves at once.
    const float delay = backlog == 0 ? Engine::Random::Range(randDelayRange.x, randDelayRange.y) : 0.0f;
    _tweener.ChangeEndValue(target, defaultDurationMultiplier * factor * destination.duration, true);
    _tweener.SetEase(destination.ease).SetDelay(delay);
    _tweener.Restart(true);
    const float x = GetTransform()->Position().x;
    // Small sideways shifts, such as those from the random offset, do not turn the figure.
    if (std::abs(target.x - x) > TurnThreshold)
        FlipTween(target.x > x ? Direction::Right : Direction::Left);
}

void PlayerFollower::AddTargetPos(Destination destination) {
    if (!destination)
        return;
    _destinationQueue.push_back(std::move(destination));
    // A running move picks the cell up on completion; an idle follower has no completion coming,
    // so it is prompted here.
    if (!_tweener.IsActive() || !_tweener.IsPlaying())
        OnMoveEnd();
}

void PlayerFollower::OnMoveEnd() {
    // Holding back this many cells creates the lag: at 2, the third queued cell releases the
    // first.
    if (static_cast<int>(_destinationQueue.size()) <= QueueDelay())
        return;
    // Copied before the pop, which would leave a reference dangling.
    const Destination next = _destinationQueue.front();
    _destinationQueue.pop_front();
    UpdateTween(*next);
}

void PlayerFollower::FlipTween(Direction dir) {
    currDir = dir;
    if (dir != Direction::Left && dir != Direction::Right)
        return;
    const int target = dir == Direction::Left ? 180 : 0;
    Skeletal::SkeletonComponent* skeleton = animator.Get();
    // currRot holds the angle last aimed for, so a repeated direction does not restart the turn.
    if (target == currRot || !skeleton)
        return;
    // Ends a turn still in progress, so two tweens do not rotate the skeleton at once.
    flip_.Kill();
    const float duration = flipTweenConfig ? flipTweenConfig->duration : 0.0f;
    flip_ =
        ::Tween::LocalRotate(skeleton->GetTransform(), {0.0f, static_cast<float>(target), 0.0f}, duration);
    flip_.SetLink(GetGameObject());
    if (flipTweenConfig)
        flip_.SetEase(flipTweenConfig->ease).SetDelay(flipTweenConfig->delay);
    // Stored when the turn starts, so a reversal halfway through is still recognised as a new
    // target.
    currRot = target;
}

void PlayerFollower::OnAnimation(AnimType animType) {
    if (animType != AnimType::SuccessReturn && animType != AnimType::FailureReturn)
        return;
    const std::string& anim = animType == AnimType::SuccessReturn ? successReturnAnim : failureReturnAnim;
    if (Skeletal::SkeletonComponent* skeleton = animator.Get(); skeleton && !anim.empty())
        skeleton->GetAnimationState()->SetAnimation(trackId, anim, false);
    // Paused rather than killed: completion does not fire, and a later UpdateTween can restart it.
    // Clearing the queue keeps old cells from being walked after the return.
    _tweener.Pause();
    _destinationQueue.clear();
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower
