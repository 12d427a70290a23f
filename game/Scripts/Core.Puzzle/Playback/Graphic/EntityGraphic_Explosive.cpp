/*
 * Animates a block that can light up, join its neighbours and explode, by layering skeletal
 * tracks: track 0 holds the main state, and further tracks hold the open ends, the glow and the
 * fade. OnInitialize draws a settled state at once, while OnUpdate times changes to the player's
 * move and queues an explosion by distance. Without a figure, both leave the view to the base's
 * sprite look. explosionSeq_ holds the one pending explosion, which is completed before the state
 * is redrawn or another is queued.
 */
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Explosive.h"

#include <algorithm>
#include <cstdlib>

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "framework/Runtime/Skeletal/Extensions/SkeletalAnimationExtension.h"
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Breakable.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

ENGINE_REGISTER(EntityGraphic_Explosive);
// This subclass adds no members, so it shares Reflect and all the behaviour below.
ENGINE_REGISTER(EntityGraphic_Breakable);

using Brasko::Extensions::DirectionExtension;
using Brasko::Skeletal::Extensions::SkeletalAnimationExtension;
using Configs::EntitySortingOrder;
using Entity::Enum::EntityState;

namespace {

constexpr float GlowMix = 0.2f;
constexpr float ClearMix = 0.2f;
// Caps the distance part of an explosion's delay, however far away the block is.
constexpr int MaxChainSteps = 100;

// An empty name plays nothing, so scene data may leave an animation out.
Skeletal::TrackEntryPtr Play(Skeletal::AnimationState& state, int track, const std::string& name, bool loop) {
    return name.empty() ? nullptr : state.SetAnimation(track, name, loop);
}

} // namespace

void EntityGraphic_Explosive::Reflect(Engine::Reflector& r) {
    EntityGraphic::Reflect(r);
    r.Field("shakeCamera", shakeCamera);
    r.Field("initExplosionDelay", initExplosionDelay);
    r.Field("explosionDelay", explosionDelay);
    r.Field("idleAnim", idleAnim);
    r.Field("activatedAnim", activatedAnim);
    r.Field("explodedAnim", explodedAnim);
    r.Field("fadeAnim", fadeAnim);
    r.Field("useDirAnim", useDirAnim);
    r.Field("dirAnim", dirAnim);
    r.Field("electricAnim", electricAnim);
    r.Field("activeSfx", activeSfx);
    r.Field("deactiveSfx", deactiveSfx);
}

// Returns a reference, so the fallback for a direction beyond the list is a static string that
// outlives the call.
const std::string& EntityGraphic_Explosive::DirAnim(Direction dir) const {
    static const std::string none;
    const auto i = static_cast<std::size_t>(dir);
    return i < dirAnim.size() ? dirAnim[i] : none;
}

// Runs for a new view and again from the base's RevertToState. Both set currDataCached beforehand,
// which the broken branch and SetConnectedState rely on.
void EntityGraphic_Explosive::OnInitialize(MapData& currMap, const EntityData& currData) {
    Skeletal::AnimationState* state = Anim();
    if (!state) {
        EntityGraphic::OnInitialize(currMap, currData);
        return;
    }
    // An explosion still waiting happens now, before the state it leads from is drawn over.
    if (explosionSeq_.IsActive())
        explosionSeq_.Complete(true);
    if (currData.state == EntityState::Broken) {
        ChangeSortingOrderToBroken();
    } else {
        Play(*state, 0, currData.state == EntityState::Activated ? activatedAnim : idleAnim, true);
        // Replaces the default order that Initialize has just set: a fallen block draws with the
        // floor.
        SetSortingOrder(currData.isFallen ? EntitySortingOrder::Floor : EntitySortingOrder::Actor);
        if (auto* figure = animator.Get())
            figure->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (useDirAnim) {
        SetDirectionAnimation(currMap, currData, Direction::Left, Direction::Right, 0.0f);
        SetDirectionAnimation(currMap, currData, Direction::Up, Direction::Down, 0.0f);
    }
    SetConnectedState(0.0f);
}

// Reads currDataCached, so that must be current. A wreck in a hole goes to the floor layer and
// plays the fade; one on open ground goes to the wreck layer with its fade track emptied.
void EntityGraphic_Explosive::ChangeSortingOrderToBroken() {
    Skeletal::AnimationState* state = Anim();
    SetSortingOrder(currDataCached.isFallen ? EntitySortingOrder::Floor : EntitySortingOrder::ActorBroken);
    if (!state)
        return;
    if (currDataCached.isFallen && !fadeAnim.empty())
        SkeletalAnimationExtension::SetAnimationWithoutDuplication(*state, FadeTrack, fadeAnim, false);
    else
        state->SetEmptyAnimation(FadeTrack, 0.0f);
}

void EntityGraphic_Explosive::OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                                       const TweenConfig& tweenConfig, ActionResultType actionResultType,
                                       Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                                       MapData& currMap) {
    // The base goes first: it updates currDataCached, which SetConnectedState reads, and for a
    // moved block the delayMultiplier that DelayedExplosion adds in.
    EntityGraphic::OnUpdate(prevData, currData, dir, tweenConfig, actionResultType, currPlayerCoord,
                            prevPlayerCoord, currMap);
    Skeletal::AnimationState* state = Anim();
    if (!state)
        return;
    // The time the player's own move takes: the block's look changes as the move lands.
    const float delay = GetDistanceDelayMultiplier(currPlayerCoord, prevPlayerCoord) * tweenConfig.duration;
    // Track 0 restarts only on a change of state; the side and glow tracks below are checked every
    // turn, since a neighbour can change while this block does not.
    if (prevData.state != currData.state) {
        switch (currData.state) {
        case EntityState::Broken:
            // Passes the old data, so the distance is measured from where the block stood before
            // the turn. The blast starts one step in `dir` from the player's old cell.
            DelayedExplosion(prevData, tweenConfig.duration,
                             prevPlayerCoord + DirectionExtension::ToVector(dir));
            break;
        case EntityState::Activated:
            // The glow leads the end of the player's move by connectionDelay. With 0.3 s of lead,
            // a 0.4 s move gives 0.1 s, and a 0.2 s move gives -0.1, which is raised to 0. The
            // sound uses the same time.
            if (auto entry = Play(*state, 0, activatedAnim, true))
                SetMixAndDelay(*entry, GlowMix, delay - connectionDelay);
            if (activeSfx)
                activeSfx->PlayOneShot(std::max(0.0f, delay - connectionDelay));
            break;
        case EntityState::Default:
            Play(*state, 0, idleAnim, true);
            // The switch-off sound belongs to a block that was lit; one returning from another
            // state goes idle silently.
            if (prevData.state == EntityState::Activated && deactiveSfx)
                deactiveSfx->PlayOneShot();
            break;
        }
    }
    if (useDirAnim) {
        SetDirectionAnimation(currMap, currData, Direction::Left, Direction::Right, delay);
        SetDirectionAnimation(currMap, currData, Direction::Up, Direction::Down, delay);
    }
    SetConnectedState(delay);
}

// Handles two opposite sides together, because each side's piece depends on the other. With a
// neighbour on `a` only, `b` shows its piece; with neighbours on both sides or on neither, both
// tracks are cleared. A fallen or broken block shows none.
void EntityGraphic_Explosive::SetDirectionAnimation(MapData& map, const EntityData& curr, Direction a,
                                                    Direction b, float delay) {
    Skeletal::AnimationState* state = Anim();
    if (!state)
        return;
    const bool hasA = GetExplosiveOnCoord(map, curr.coord + DirectionExtension::ToVector(a)) != nullptr;
    const bool hasB = GetExplosiveOnCoord(map, curr.coord + DirectionExtension::ToVector(b)) != nullptr;
    const bool standing = !curr.isFallen && curr.state != EntityState::Broken;
    // The end piece shows on the open side of a block that has a neighbour on the other side only.
    auto show = [&](Direction side, bool open) {
        if (standing && open && !DirAnim(side).empty())
            SkeletalAnimationExtension::SetAnimationWithoutDuplication(*state, DirTrack(side), DirAnim(side),
                                                                       true, 0.0f, delay);
        else
            state->SetEmptyAnimation(DirTrack(side), ClearMix);
    };
    show(a, hasB && !hasA);
    show(b, hasA && !hasB);
}

// The glow waits for `delay` when it comes on, but starts to fade at once when the block breaks or
// loses its connection.
void EntityGraphic_Explosive::SetConnectedState(float delay) {
    Skeletal::AnimationState* state = Anim();
    if (!state)
        return;
    if (currDataCached.state == EntityState::Broken || !currDataCached.isConnected || electricAnim.empty())
        state->SetEmptyAnimation(GlowTrack, GlowMix);
    else
        SkeletalAnimationExtension::SetAnimationWithoutDuplication(*state, GlowTrack, electricAnim, true,
                                                                   GlowMix, delay);
}

// Explosions spread outward: the wait grows by explosionDelay for each step from the blast's
// starting cell.
void EntityGraphic_Explosive::DelayedExplosion(const EntityData& data, float tweenDuration,
                                               Engine::Vector2Int explosionCoord) {
    // Steps are counted along the grid, not diagonally: from (3, 3) to a block at (5, 4) is 2 + 1
    // = 3. A block already in a hole goes one step later.
    int k = std::abs(explosionCoord.x - data.coord.x) + std::abs(explosionCoord.y - data.coord.y);
    if (data.isFallen)
        ++k;
    k = std::min(k, MaxChainSteps);
    // Finishes the earlier explosion before its handle is overwritten, so that it does not go off
    // later beside the new one.
    if (explosionSeq_.IsActive())
        explosionSeq_.Complete(true);
    explosionSeq_ = ::Tween::Sequence::Create();
    explosionSeq_.SetLink(GetGameObject());
    // With no move delay, an initial 0.2 s and 0.1 s per step, a block three steps away explodes
    // at 0.2 + 0.3 = 0.5 s.
    const float at =
        delayMultiplier * tweenDuration + initExplosionDelay + explosionDelay * static_cast<float>(k);
    // The base skips its own break effects when there is a figure, so the sound and the shake are
    // played here, together with the animation. The animation state is looked up again because the
    // callback runs later.
    explosionSeq_.InsertCallback(at, Engine::BindLambda(this, [](EntityGraphic_Explosive* self) {
                                     if (Skeletal::AnimationState* state = self->Anim())
                                         Play(*state, 0, self->explodedAnim, false);
                                     if (self->breakSfx)
                                         self->breakSfx->PlayOneShot();
                                     Effect::EffectHandler* effects = nullptr;
                                     if (self->shakeCamera && Effect::EffectHandler::TryGetInstance(effects))
                                         effects->PlayEffect(Effect::EffectType::Shake_Explosion, {},
                                                             Engine::Quaternion::Identity());
                                 }));
}

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
