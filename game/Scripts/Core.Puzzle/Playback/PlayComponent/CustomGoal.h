#pragma once

#include <string>

#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Tovrin::Core::Puzzle::Playback {
class PlaybackHandler;
}

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// A level's own goal decoration: it plays its animations when the player reaches the goal and when the
/// cat hands over to its return pose, and (with `disableOnClearLevel`) is gone on a replayed level.
///
/// Whether the level was cleared is known only once the level controller has started; a goal that starts
/// before it waits for that, so its start order does not matter.
class CustomGoal : public Engine::Behaviour, public AnimationEntity::IEntityAnimListener {
public:
    Engine::Ref<Skeletal::SkeletonComponent> entityAnimator;
    int entityTrackId = 0;
    std::string entityOnReach, entityOnSuccessReturn;
    Engine::Ref<Skeletal::SkeletonComponent> heartAnimator;
    int heartTrackId = 0;
    std::string heartOnReach;
    bool disableOnClearLevel = true;

    void OnAnimation(AnimationEntity::EntityAnimType animType) override;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void Update() override;

private:
    void HideWhenCleared();

    Engine::Ref<PlaybackHandler> waitingFor_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
