#pragma once

#include <deque>
#include <memory>
#include <string>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/FollowerDestination.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/tween/Tween.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower {

/// A pet that trails the player's cat: it queues the cells the player reached and walks to each one
/// `QueueDelay` moves late, with a small random offset and start delay; a pet that falls behind catches
/// up with shorter moves.
class PlayerFollower : public Engine::Behaviour, public AnimationEntity::IEntityAnimListener {
public:
    using Direction = Brasko::Data::Direction;
    using AnimType = AnimationEntity::EntityAnimType;
    using Destination = std::shared_ptr<const FollowerDestination>;

    static constexpr int MaxBacklog = 100;
    static constexpr float InitDuration = 0.2f;
    static constexpr float TurnThreshold = 0.1f;

    Engine::Ref<Skeletal::SkeletonComponent> animator;
    int trackId = 0;
    std::string idleAnim, moveAnim, failureReturnAnim, successReturnAnim;
    int queueDelay = 0;
    Engine::Vector2 randPosOffset{0.0f, 0.0f};
    /// The random start delay of an unhurried move, as (minimum, maximum).
    Engine::Vector2 randDelayRange{0.0f, 0.0f};
    float defaultDurationMultiplier = 1.0f;
    float moveDurationMultiplier = 0.8f;
    const Brasko::Data::DefaultTweenConfig* flipTweenConfig = nullptr;
    Direction currDir = Direction::Right;
    int currRot = 0;

    int QueueDelay() const { return queueDelay + 1; }

    void Initialize(Engine::Vector2Int pos);
    void AddTargetPos(Destination destination);
    void UpdateTween(const FollowerDestination& destination);
    void OnMoveEnd();
    void FlipTween(Direction dir);
    void OnAnimation(AnimType animType) override;

    std::size_t QueuedCount() const { return _destinationQueue.size(); }
    const ::Tween::Tween& MoveTween() const { return _tweener; }

    void Reflect(Engine::Reflector& r) override;

private:
    void MakeTween();

    std::deque<Destination> _destinationQueue;
    ::Tween::Tween _tweener;
    ::Tween::Tween flip_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower
