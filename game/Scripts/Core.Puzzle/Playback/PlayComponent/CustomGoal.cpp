/*
 * Plays a goal's figure and heart animations on the player's animation signals and hides the goal
 * on a level already cleared. Start finds the playback handler and tries to decide at once; if the
 * handler has no current level yet, Update repeats the check each frame until it has. waitingFor_
 * doubles as the "still undecided" flag.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CustomGoal.h"

#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(CustomGoal);

using AnimationEntity::EntityAnimType;

void CustomGoal::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("entityAnimator", entityAnimator);
    r.Field("entityTrackId", entityTrackId);
    r.Field("entityOnReach", entityOnReach);
    r.Field("entityOnSuccessReturn", entityOnSuccessReturn);
    r.Field("heartAnimator", heartAnimator);
    r.Field("heartTrackId", heartTrackId);
    r.Field("heartOnReach", heartOnReach);
    r.Field("disableOnClearLevel", disableOnClearLevel);
}

void CustomGoal::Start() {
    if (!disableOnClearLevel)
        return;
    waitingFor_ = Engine::FindObjectOfType<PlaybackHandler>();
    if (!waitingFor_) {
        Engine::Log::Warning("No playback handler found!");
        return;
    }
    HideWhenCleared();
}

// Costs one test per frame once the decision is made, because HideWhenCleared empties waitingFor_.
void CustomGoal::Update() {
    if (waitingFor_.WasSet())
        HideWhenCleared();
}

void CustomGoal::HideWhenCleared() {
    // The controller reads the level's progress in its own start; until then the goal waits.
    PlaybackHandler* controller = waitingFor_.Get();
    // Asking IsLevelCleared before a current level exists would settle the question too early.
    if (controller && !controller->CurrLevel())
        return;
    // Cleared on both outcomes, so the check is made once. If the handler is gone by now, waiting
    // ends too and the goal stays visible.
    waitingFor_ = Engine::Ref<PlaybackHandler>();
    if (controller && controller->IsLevelCleared())
        GetGameObject()->SetActive(false);
}

void CustomGoal::OnAnimation(EntityAnimType animType) {
    // A goal hidden on a cleared level may still receive signals; it ignores them.
    if (!GetGameObject()->ActiveInHierarchy())
        return;
    auto play = [](const Engine::Ref<Skeletal::SkeletonComponent>& animator, int track,
                   const std::string& name, bool loop) {
        if (auto* a = animator.Get(); a && !name.empty())
            a->GetAnimationState()->SetAnimation(track, name, loop);
    };
    // The figure loops its reach animation until something replaces it, while the heart plays
    // once. The success return changes the figure alone.
    if (animType == EntityAnimType::OnReachGoal) {
        play(entityAnimator, entityTrackId, entityOnReach, true);
        play(heartAnimator, heartTrackId, heartOnReach, false);
    } else if (animType == EntityAnimType::SuccessReturn) {
        play(entityAnimator, entityTrackId, entityOnSuccessReturn, false);
    }
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
