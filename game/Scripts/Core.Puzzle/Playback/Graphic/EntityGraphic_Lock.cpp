/*
 * Drives track 0 of the lock's figure from the entity's state. OnInitialize sets the animation
 * that fits the state at once, while OnUpdate acts only on a change of state and holds the opening
 * back until the move lands.
 */
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Lock.h"

#include "framework/Runtime/Skeletal/Extensions/SkeletalAnimationExtension.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

ENGINE_REGISTER(EntityGraphic_Lock);

using Brasko::Skeletal::Extensions::SkeletalAnimationExtension;
using Entity::Enum::EntityState;

namespace {

// Blend time into the opening, shared by OnInitialize and OnUpdate so that both enter it alike.
constexpr float OpenMix = 0.2f;

} // namespace

void EntityGraphic_Lock::Reflect(Engine::Reflector& r) {
    EntityGraphic::Reflect(r);
    r.Field("idle", idle);
    r.Field("activated", activated);
    r.Field("activeSfx", activeSfx);
}

void EntityGraphic_Lock::OnInitialize(MapData& currMap, const EntityData& currData) {
    EntityGraphic::OnInitialize(currMap, currData);
    Skeletal::AnimationState* state = Anim();
    if (!state)
        return;
    if (currData.state == EntityState::Activated && !activated.empty()) {
        // The helper may hand back no entry, so mix and delay are set only on one that exists.
        if (auto entry =
                SkeletalAnimationExtension::SetAnimationWithoutDuplication(*state, 0, activated, false))
            SetMixAndDelay(*entry, OpenMix, 0.0f);
    } else if (currData.state == EntityState::Default && !idle.empty()) {
        // An undo or reset leaves an idling lock as it is: restarting its loop would make it jump.
        SkeletalAnimationExtension::SetAnimationWithoutDuplication(*state, 0, idle, true);
    }
}

void EntityGraphic_Lock::OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                                  const TweenConfig& tweenConfig, ActionResultType actionResultType,
                                  Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                                  MapData& currMap) {
    EntityGraphic::OnUpdate(prevData, currData, dir, tweenConfig, actionResultType, currPlayerCoord,
                            prevPlayerCoord, currMap);
    // Turns that leave the state alone must not restart the animation or repeat the sound.
    if (prevData.state == currData.state)
        return;
    Skeletal::AnimationState* state = Anim();
    if (currData.state == EntityState::Activated) {
        // The lock opens as the player's move lands, not before.
        const float delay =
            GetDistanceDelayMultiplier(prevPlayerCoord, currPlayerCoord) * tweenConfig.duration;
        // The delay is the distance multiplier times the tween duration: a multiplier of 2 and a
        // duration of 0.2 hold both the animation and the sound back by 0.4.
        if (state && !activated.empty())
            if (auto entry =
                    SkeletalAnimationExtension::SetAnimationWithoutDuplication(*state, 0, activated, false))
                SetMixAndDelay(*entry, OpenMix, delay);
        // Kept outside the figure check, so a lock on the sprite look is heard too.
        if (activeSfx)
            activeSfx->PlayOneShot(delay);
    } else if (currData.state == EntityState::Default && state && !idle.empty()) {
        // A lock that closes again goes back to its idle at once, without the move's delay.
        state->SetAnimation(0, idle, true);
    }
}

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
