#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CustomGoal.h"

#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"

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
    if (disableOnClearLevel)
        HideWhenCleared().Forget();
}

Tasks::Task<void> CustomGoal::HideWhenCleared() {
    Engine::Ref<PlaybackHandler> controller = Engine::FindObjectOfType<PlaybackHandler>();
    if (!controller) {
        Engine::Log::Warning("No playback handler found!");
        co_return;
    }
    // The controller reads the level's progress in its own start.
    if (!controller->CurrLevel())
        co_await Tasks::WaitUntil([controller] { return !controller || controller->CurrLevel(); }, this);
    if (controller && controller->IsLevelCleared())
        GetGameObject()->SetActive(false);
}

void CustomGoal::OnAnimation(EntityAnimType animType) {
    if (!GetGameObject()->ActiveInHierarchy())
        return;
    auto play = [](const Engine::Ref<Skeletal::SkeletonComponent>& animator, int track,
                   const std::string& name, bool loop) {
        if (auto* a = animator.Get(); a && !name.empty())
            a->GetAnimationState()->SetAnimation(track, name, loop);
    };
    if (animType == EntityAnimType::OnReachGoal) {
        play(entityAnimator, entityTrackId, entityOnReach, true);
        play(heartAnimator, heartTrackId, heartOnReach, false);
    } else if (animType == EntityAnimType::SuccessReturn) {
        play(entityAnimator, entityTrackId, entityOnSuccessReturn, false);
    }
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
