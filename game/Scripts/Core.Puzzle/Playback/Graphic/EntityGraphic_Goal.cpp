/*
 * Starts the goal's skeletal players on two occasions: initialisation starts the idle list, and an
 * OnReachGoal broadcast starts the disappear list, or a scale tween to zero when that list is
 * empty. Both lists go through PlayAll, whose flag decides whether a player already showing its
 * animation is left alone.
 */
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Goal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

ENGINE_REGISTER(EntityGraphic_Goal);

namespace {

// `keepRunning`: a player whose track already plays its animation goes on undisturbed.
void PlayAll(const std::vector<Engine::Ref<EntityGraphic_Goal::AnimPlayer>>& players, bool keepRunning) {
    for (const auto& player : players) {
        auto* p = player.Get();
        if (!p)
            continue;
        // An empty animation on the track does not count as running, so such a player is started.
        if (keepRunning)
            if (Skeletal::AnimationState* state = p->AnimState()) {
                auto current = state->GetCurrent(p->trackId);
                if (current && !current->IsEmptyAnimation() && current->AnimationName() == p->animName)
                    continue;
            }
        p->SetAnimation();
    }
}

} // namespace

void EntityGraphic_Goal::Reflect(Engine::Reflector& r) {
    EntityGraphic::Reflect(r);
    r.Field("idleAnimPlayer", idleAnimPlayer);
    r.Field("disappearAnimPlayer", disappearAnimPlayer);
    r.Field("disappearDuration", disappearDuration);
}

void EntityGraphic_Goal::OnInitialize(MapData& currMap, const EntityData& currData) {
    EntityGraphic::OnInitialize(currMap, currData);
    // An undo or reset leaves a goal that is idling as it is: restarting its loop would make it jump.
    PlayAll(idleAnimPlayer, true);
}

void EntityGraphic_Goal::OnAnimation(AnimType animType) {
    lastAnim_ = animType;
    if (animType != AnimType::OnReachGoal)
        return;
    // The size of the list decides, not whether its references still resolve: a goal with entries
    // does not shrink.
    if (!disappearAnimPlayer.empty()) {
        PlayAll(disappearAnimPlayer, false);
        return;
    }
    // An earlier shrink must end first, or two tweens would scale the same transform.
    disappear_.Kill();
    disappear_ = ::Tween::Scale(GetTransform(), 0.0f, disappearDuration);
    disappear_.SetEase(::Tween::Ease::InBack).SetLink(GetGameObject());
}

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
