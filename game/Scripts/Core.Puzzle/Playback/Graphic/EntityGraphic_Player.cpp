/*
 * Turns puzzle turns into the player's animation, facing and follower steps. OnInitialize sets the
 * idle and the followers' starting cell; OnUpdate queues a follower target, flips the figure and
 * picks an animation by direction and result; RevertToState flips and moves the followers but
 * picks no animation. Animations set here share track 0, so a newly set one replaces the last.
 * currRot holds the yaw last asked for and currDir the last direction, which also chooses the
 * smoke's anchor.
 */
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Player.h"

#include <cmath>

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Codecs/AssetKeyCodecs.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

ENGINE_REGISTER(EntityGraphic_Player);

using PlayComponent::AnimationEntity::IEntityAnimListener;

// Results without a case of their own share `normal`. The reference points into the group, so it
// must not outlive it.
const std::string& EntityGraphic_Player::AnimGroup::Get(ActionResultType resultType) const {
    switch (resultType) {
    case ActionResultType::Interact:
        return interacted;
    case ActionResultType::Push:
        return pushed;
    case ActionResultType::Failure:
        return failed;
    default:
        return normal;
    }
}

void EntityGraphic_Player::AnimGroup::Reflect(Engine::Reflector& r) {
    r.Field("normal", normal);
    r.Field("interacted", interacted);
    r.Field("failed", failed);
    r.Field("pushed", pushed);
}

void EntityGraphic_Player::Reflect(Engine::Reflector& r) {
    EntityGraphic::Reflect(r);
    r.Field("figure", figure);
    r.Field("spawnAnim", spawnAnim);
    r.Field("idleAnim", idleAnim);
    r.Field("returnAnim", returnAnim);
    r.Field("successPoseAnim", successPoseAnim);
    r.Field("successPoseDuration", successPoseDuration);
    r.Field("successReturnAnim", successReturnAnim);
    r.Field("successReturnDuration", successReturnDuration);
    r.Field("moveX", moveX);
    r.Field("moveUpY", moveUpY);
    r.Field("moveDownY", moveDownY);
    r.Field("kickSmokeEvent", kickSmokeEvent);
    r.Field("kickSmokePos", kickSmokePos);
    r.Field("skinNames", skinNames);
    r.Field("customSkins", customSkins);
    r.Field("currSkinType", currSkinType);
    r.Field("flipTweenConfig", flipTweenConfig);
    r.Field("successPosMix", successPosMix);
    r.Field("successReturnMix", successReturnMix);
    r.Field("followerBrain", followerBrain);
    r.Field("GptGraphic", gptGraphic_);
}

// The scene search runs only while the reference is unset, so a brain once found is not searched
// for on each move. Callers must accept null.
PlayComponent::Follower::PlayerFollowerBrain* EntityGraphic_Player::Brain() {
    if (!followerBrain.WasSet())
        followerBrain = Engine::FindObjectOfType<PlayComponent::Follower::PlayerFollowerBrain>();
    return followerBrain.Get();
}

void EntityGraphic_Player::FollowTo(Engine::Vector2Int cell, float duration, ::Tween::Ease ease) {
    if (auto* brain = Brain())
        brain->AddTargetPos({cell, duration, ease});
}

// Turns the skeleton's own transform rather than the view's. Null tells Face and FlipTween to use
// the sprite instead.
Engine::Transform* EntityGraphic_Player::Turning() const {
    auto* skeleton = animator.Get();
    return skeleton ? skeleton->GetTransform() : nullptr;
}

void EntityGraphic_Player::OnEnable() {
    EntityGraphic::OnEnable();
    // Every time the cat appears (its creation, the spawn, the return after a death) it drops in.
    if (Skeletal::AnimationState* state = Anim(); state && !spawnAnim.empty()) {
        // The idle is queued behind the one-shot, so the figure does not stay in the spawn's last
        // pose.
        state->SetAnimation(0, spawnAnim, false);
        if (!idleAnim.empty())
            state->AddAnimation(0, idleAnim, true, 0.0f);
    }
}

void EntityGraphic_Player::OnInitialize(MapData& currMap, const EntityData& currData) {
    EntityGraphic::OnInitialize(currMap, currData);
    // Sets the idle outright instead of queueing it, so an undo or reset cuts off whatever
    // one-shot is on the track.
    if (Skeletal::AnimationState* state = Anim(); state && !idleAnim.empty())
        state->SetAnimation(0, idleAnim, true);
    if (auto* gpt = GptGraphic())
        gpt->OnAnimation(AnimType::Initialize);
    if (auto* brain = Brain())
        brain->Initialize(currData.coord);
}

// Asked for Combat with two listed pieces placed, the first in the list decides and the search
// stops. Asked for Default, or without a house save, the furniture is not looked at.
void EntityGraphic_Player::SetSkin(Enum::DuredeSkinType skin) {
    using House = Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
    auto* house = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<House>();
    if (skin != Enum::DuredeSkinType::Default && house) {
        for (const auto& [furniture, custom] : customSkins) {
            if (!furniture)
                continue;
            // An absent state counts as not placed, and the search moves on to the next piece.
            const auto state = house->GetFurnitureState(furniture->NameKey());
            if (state && *state == House::FurnitureState::Placed) {
                skin = custom;
                break;
            }
        }
    }
    // Stored before the name lookup, so OnGameClear sees the chosen skin type even when skinNames
    // has no entry for it.
    currSkinType = skin;
    // The enum value is the index into skinNames. A value past the end or an empty name leaves the
    // skeleton's present skin on.
    const auto i = static_cast<std::size_t>(skin);
    if (auto* skeleton = animator.Get(); skeleton && i < skinNames.size() && !skinNames[i].empty())
        skeleton->SetSkin(skinNames[i]);
    // Judged by the final skin, after the furniture has had its say.
    if (auto* gpt = GptGraphic())
        gpt->GetGameObject()->SetActive(skin != Enum::DuredeSkinType::Default);
}

void EntityGraphic_Player::Face(Direction dir) {
    if (dir != Direction::Left && dir != Direction::Right)
        return;
    // FlipTween compares its target with currRot, so a snap has to record its yaw too, or the next
    // flip would be skipped or run needlessly.
    currRot = dir == Direction::Left ? 180 : 0;
    if (Engine::Transform* t = Turning()) {
        // A flip still running would overwrite the snapped angle on its next step.
        flip_.Kill();
        t->SetLocalEulerAngles({0.0f, static_cast<float>(currRot), 0.0f});
        return;
    }
    // The sprite figure mirrors instead of turning; a turned flat sprite would draw edge-on.
    if (auto* renderer = body.Get())
        renderer->SetFlipX(dir == Direction::Left);
}

void EntityGraphic_Player::SetDirection(Direction dir) {
    // Takes up and down as well, which Face ignores, because the smoke's anchor depends on all
    // four directions.
    currDir = dir;
    Face(dir);
}

void EntityGraphic_Player::FlipTween(Direction dir) {
    currDir = dir;
    if (dir != Direction::Left && dir != Direction::Right)
        return;
    Engine::Transform* t = Turning();
    if (!t) {
        Face(dir);
        return;
    }
    // Facing right (currRot 0), a move left gives 180 and starts a flip. A second move left finds
    // 180 already recorded and returns, so the running flip is not restarted.
    const int target = dir == Direction::Left ? 180 : 0;
    if (target == currRot)
        return;
    // Records the goal, not the present angle, so a reversal halfway through is seen as a change
    // and replaces the running tween.
    currRot = target;
    // Without a config the duration is 0, and ease and delay are left unset.
    const float duration = flipTweenConfig ? flipTweenConfig->duration : 0.0f;
    flip_.Kill();
    flip_ = ::Tween::LocalRotate(t, {0.0f, static_cast<float>(target), 0.0f}, duration);
    flip_.SetLink(GetGameObject());
    if (flipTweenConfig)
        flip_.SetEase(flipTweenConfig->ease).SetDelay(flipTweenConfig->delay);
}

void EntityGraphic_Player::SetAnim(const std::string& animName) {
    Skeletal::AnimationState* state = Anim();
    // A blank name leaves the track as it is, so a group may leave out animations it does not
    // need.
    if (!state || animName.empty())
        return;
    state->SetAnimation(0, animName, false);
    if (!idleAnim.empty())
        state->AddAnimation(0, idleAnim, true, 0.0f);
}

void EntityGraphic_Player::OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                                    const TweenConfig& tweenConfig, ActionResultType actionResultType,
                                    Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                                    MapData& currMap) {
    EntityGraphic::OnUpdate(prevData, currData, dir, tweenConfig, actionResultType, currPlayerCoord,
                            prevPlayerCoord, currMap);
    // A turn in which the player stays on its cell, such as a blocked move, gives the followers no
    // target.
    if (currPlayerCoord != prevPlayerCoord)
        FollowTo(currData.coord, tweenConfig.duration * durationMultiplier, tweenConfig.ease);
    FlipTween(dir);
    // Stays null for a direction outside the four, and the present animation then goes on.
    const AnimGroup* group = nullptr;
    switch (dir) {
    case Direction::Left:
    case Direction::Right:
        group = &moveX;
        break;
    case Direction::Up:
        group = &moveUpY;
        break;
    case Direction::Down:
        group = &moveDownY;
        break;
    default:
        break;
    }
    // A push to the left plays moveX.pushed and a failed move up plays moveUpY.failed, each
    // followed by the idle.
    if (group)
        SetAnim(group->Get(actionResultType));
}

void EntityGraphic_Player::RevertToState(MapData& currMap, const EntityData& currData, Direction dir,
                                         const TweenConfig& tweenConfig) {
    EntityGraphic::RevertToState(currMap, currData, dir, tweenConfig);
    FlipTween(dir);
    // Reads the position after the base call, so a view already on its cell gives the followers no
    // step. From (3, 2, 0) to cell (4, 2) the distance is 1, above the 0.1 tolerance, and they get
    // one.
    const Engine::Vector3 at = GetTransform()->Position();
    const float dx = static_cast<float>(currData.coord.x) - at.x;
    const float dy = static_cast<float>(currData.coord.y) - at.y;
    if (std::sqrt(dx * dx + dy * dy + at.z * at.z) > 0.1f)
        FollowTo(currData.coord, tweenConfig.duration, tweenConfig.ease);
}

void EntityGraphic_Player::OnSkeletalEvent(const std::string& eventName) {
    EntityGraphic::OnSkeletalEvent(eventName);
    // The empty check comes first, or an event with an empty name would match an unset field.
    if (kickSmokeEvent.empty() || eventName != kickSmokeEvent || currDir == Direction::None)
        return;
    // The direction's value is the index. A list that is too short or an empty slot means no smoke
    // for that direction.
    const auto i = static_cast<std::size_t>(currDir);
    Engine::Transform* anchor = i < kickSmokePos.size() ? kickSmokePos[i].Get() : nullptr;
    Effect::EffectHandler* effects = nullptr;
    if (!anchor || !Effect::EffectHandler::TryGetInstance(effects))
        return;
    const Engine::Vector3 at = anchor->Position();
    // Passes the anchor's world x and y but its local rotation, so the yaw of a turned parent does
    // not reach the effect.
    effects->PlayEffect(Effect::EffectType::KickSmoke, {at.x, at.y}, anchor->LocalRotation());
}

void EntityGraphic_Player::OnAnimation(AnimType animType) {
    // Recorded for every broadcast, including those this view does not react to.
    lastAnim_ = animType;
    if (animType != AnimType::FailureReturn)
        return;
    // Unlike SetAnim, this queues no idle behind the return.
    if (Skeletal::AnimationState* state = Anim(); state && !returnAnim.empty())
        state->SetAnimation(0, returnAnim, false);
}

::Tween::Sequence EntityGraphic_Player::OnGameClear() {
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    if (Anim()) {
        // Captured once, so the callback and the interval below agree even if the skin changes
        // before the sequence gets there.
        const bool dressed = currSkinType != Enum::DuredeSkinType::Default;
        seq.AppendCallback(Engine::BindLambda(this, [dressed](EntityGraphic_Player* self) {
            // Fetched again because the callback runs later than the check that chose this branch.
            Skeletal::AnimationState* state = self->Anim();
            if (!state || self->successPoseAnim.empty())
                return;
            auto pose = state->SetAnimation(0, self->successPoseAnim, false);
            pose->SetMixDuration(self->successPosMix);
            pose->SetDelay(0.0f);
            if (!dressed || self->successReturnAnim.empty())
                return;
            auto back = state->AddAnimation(0, self->successReturnAnim, false, 0.0f);
            back->SetMixDuration(self->successReturnMix, 0.0f);
            // The broadcast goes out when the return animation starts, not when the pose does. The
            // subscription is kept in a member so that it outlives this callback.
            self->successReturnStart_ = back->AddStartListener(*self, [](Skeletal::TrackEntry&) {
                IEntityAnimListener::Broadcast(AnimType::SuccessReturn);
            });
        }));
        // The length comes from the fields, not from the animations: with the defaults it is 1.6
        // for a dressed cat and 0.8 for a plain one. Changed animations need these fields adjusted
        // to match.
        seq.AppendInterval(successPoseDuration + (dressed ? successReturnDuration : 0.0f));
        return seq;
    }
    Engine::Transform* f = figure.Get() ? figure.Get() : GetTransform();
    // A little hop of joy on the goal.
    const Engine::Vector3 rest = f->LocalPosition();
    // Rises 0.3 in the first half and falls in the second, 0.4 each with the default duration.
    // Both targets use the height read before the hop, so it ends where it began.
    seq.Append(
        ::Tween::LocalMoveY(f, rest.y + 0.3f, successPoseDuration * 0.5f).SetEase(::Tween::Ease::OutQuad));
    seq.Append(::Tween::LocalMoveY(f, rest.y, successPoseDuration * 0.5f).SetEase(::Tween::Ease::InQuad));
    return seq;
}

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
