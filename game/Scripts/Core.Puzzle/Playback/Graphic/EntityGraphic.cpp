/*
 * Turns one entity's turn results into motion, looks and sounds. Initialize places the view; after
 * that OnUpdate compares old and new data and starts a move tween, a fall sequence or a break,
 * while RevertToState drops running motion and slides back. tweener_ holds the move and seq_ the
 * fall, which takes in a move still running, so old motion is stopped before new motion starts.
 * Subclasses extend OnInitialize, OnUpdate and ShowLook and read currDataCached, which the base
 * updates first in each of its entry points.
 */
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"

#include <algorithm>
#include <cmath>

#include "game/Scripts/Core.Puzzle/Playback/Configs/PlaybackConfig.h"
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

ENGINE_REGISTER(EntityGraphic);

using Configs::EntitySortingOrder;
using Configs::PlaybackConfig;
using Entity::Enum::EntityState;

namespace {

// One cell is one unit, so cell (3, 2) lies at (3, 2, 0).
Engine::Vector3 CellPosition(Engine::Vector2Int c) {
    return {static_cast<float>(c.x), static_cast<float>(c.y), 0.0f};
}

// Straight-line distance: diagonal neighbours are about 1.41 apart, not 2.
float CellDistance(Engine::Vector2Int a, Engine::Vector2Int b) {
    return Engine::Vector2::Distance({static_cast<float>(a.x), static_cast<float>(a.y)},
                                     {static_cast<float>(b.x), static_cast<float>(b.y)});
}

void PlayOnce(const Brasko::Module::Audio::Data::AudioRefSO* sfx) {
    if (sfx)
        sfx->PlayOneShot();
}

} // namespace

void EntityGraphic::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    // Both multipliers are working values: Initialize resets them and each move computes them
    // again, so a value set through reflection does not outlast Initialize.
    r.Field("durationMultiplier", durationMultiplier);
    r.Field("delayMultiplier", delayMultiplier);
    r.Field("defaultSortingOrder", defaultSortingOrder);
    r.Field("sortingGroup", sortingGroup);
    r.Field("height", height);
    r.Field("fallTweenConfig", fallTweenConfig);
    r.Field("shakeCamOnFall", shakeCamOnFall);
    r.Field("moveSfx", moveSfx);
    r.Field("iceMoveSfx", iceMoveSfx);
    r.Field("fallSfx", fallSfx);
    r.Field("movementDelay", movementDelay);
    r.Field("brokenEvent", brokenEvent);
    r.Field("onEntityStateChanged", onEntityStateChanged);
    r.Field("explosiveLogic", explosiveLogic);
    r.Field("connectionDelay", connectionDelay);
    r.Field("body", body);
    r.Field("defaultSprite", defaultSprite);
    r.Field("activatedSprite", activatedSprite);
    r.Field("brokenSprite", brokenSprite);
    r.Field("breakFlash", breakFlash);
    r.Field("breakFlashDuration", breakFlashDuration);
    r.Field("shakeCamOnBreak", shakeCamOnBreak);
    r.Field("breakSfx", breakSfx);
    r.Field("animator", animator);
}

// Null without a figure and also when the figure yields no state; callers then take the sprite
// path or do nothing.
Skeletal::AnimationState* EntityGraphic::Anim() const {
    Skeletal::SkeletonComponent* figure = animator.Get();
    return figure ? figure->GetAnimationState() : nullptr;
}

void EntityGraphic::OnEnable() {
    Skeletal::AnimationState* state = Anim();
    if (!state)
        return;
    // The figure draws the view: the sprite stays as the look of a view without one.
    if (auto* sprite = body.Get())
        sprite->SetEnabled(false);
    // Held in eventSub_ so that OnDisable can end it; each enabling subscribes again.
    eventSub_ = state->AddEventListener(
        *this, Engine::BindLambda(this, [](EntityGraphic* self, Skeletal::TrackEntry&,
                                           const Skeletal::Event& e) { self->OnSkeletalEvent(e.Name()); }));
}

void EntityGraphic::OnDisable() {
    eventSub_.Reset();
}

// The cached data and the sorting order are set before the OnInitialize hook, so a subclass can
// read the one and override the other. Multipliers of 1 and 0 mean a move of normal length with no
// extra wait.
void EntityGraphic::Initialize(MapData& currMap, const EntityData& currData) {
    currDataCached = currData;
    guid_ = currData.guid;
    GetTransform()->SetPosition(CellPosition(currData.coord));
    durationMultiplier = 1.0f;
    delayMultiplier = 0.0f;
    SetSortingOrder(defaultSortingOrder);
    OnInitialize(currMap, currData);
}

void EntityGraphic::OnInitialize(MapData&, const EntityData& currData) {
    ShowLook(currData);
}

// With `complete` true the tweens jump to their end; with false the view stays where it is, and
// RevertToState slides back from there.
void EntityGraphic::KillRunning(bool complete) {
    // The fall sequence nests the move tween that led into it; both go, so no two tweens ever fight over
    // the position.
    seq_.Kill(complete);
    tweener_.Kill(complete);
}

void EntityGraphic::OnUpdate(const EntityData& prevData, const EntityData& currData, Direction,
                             const TweenConfig& tweenConfig, ActionResultType, Engine::Vector2Int,
                             Engine::Vector2Int prevPlayerCoord, MapData&) {
    currDataCached = currData;
    const bool moved = prevData.coord != currData.coord;
    // An entity that ends the turn broken gets no fall motion here, even if it is also fallen.
    const bool startsFalling =
        !prevData.isFallen && currData.isFallen && currData.state != EntityState::Broken;
    if (moved || startsFalling) {
        // An earlier fall still running ends where it was going before this turn's animation starts.
        if (seq_.IsActive())
            seq_.Kill(true);
    }
    if (moved) {
        // Extra cells lengthen the move, but less than in proportion. With a factor of 0.5, three
        // cells take (3 - 1) * 0.5 + 1 = 2 times the configured duration. Rounding counts a
        // diagonal step as one cell.
        const int n = Engine::Mathf::RoundToInt(CellDistance(prevData.coord, currData.coord));
        durationMultiplier = (n - 1) * PlaybackConfig::FarDistanceMultiplier + 1.0f;
        // The wait grows with the player's distance before the turn: none from a neighbouring
        // cell, and (3 - 1) * 0.5 = 1 duration from three cells away. The max keeps it at 0 when
        // both share a cell.
        const int m = Engine::Mathf::RoundToInt(CellDistance(prevData.coord, prevPlayerCoord));
        delayMultiplier = std::max(m - 1, 0) * PlaybackConfig::FarDistanceMultiplier;

        // Read before Kill, which ends the old tween. A move that takes over from a running one
        // skips the wait below, so the entity does not pause between two quick turns.
        const bool wasRunning = tweener_.IsActive();
        tweener_.Kill();
        const auto* sfx = n >= 2 ? iceMoveSfx : moveSfx;
        tweener_ = ::Tween::LocalMove(GetTransform(), CellPosition(currData.coord),
                                      tweenConfig.duration * durationMultiplier);
        tweener_.SetEase(tweenConfig.ease).SetLink(GetGameObject()).OnPlay([sfx] { PlayOnce(sfx); });
        if (!wasRunning)
            tweener_.SetDelay(tweenConfig.duration * delayMultiplier + movementDelay);
    }
    // Comes after the move block because StartFall puts the new move tween ahead of the fall.
    if (startsFalling)
        StartFall();
    // Only sprite views flash here; with a figure, the break is left to its animations.
    if (prevData.state != EntityState::Broken && currData.state == EntityState::Broken && !Anim())
        PlayBreak();
    // The look is redrawn before listeners hear of the change, and neither waits for the tweens
    // started above.
    if (prevData.state != currData.state || prevData.isFallen != currData.isFallen) {
        ShowLook(currData);
        if (onEntityStateChanged)
            onEntityStateChanged->Raise(currData.ToJson());
    }
}

// Builds the fall as one sequence: first the move still running, if there is one, then the
// lowering of `height`. The entity therefore reaches the hole's cell before it sinks.
void EntityGraphic::StartFall() {
    seq_.Kill();
    seq_ = ::Tween::Sequence::Create();
    seq_.SetLink(GetGameObject());
    if (tweener_.IsActive())
        seq_.Append(tweener_);
    Engine::Transform* h = height.Get();
    // Without a config the fall has no length, and its ease and delay stay unset.
    const float fallDuration = fallTweenConfig ? fallTweenConfig->duration : 0.0f;
    if (h) {
        auto fall = ::Tween::LocalMoveY(h, PlaybackConfig::EntityFallenHeight, fallDuration);
        // The callback runs later, so it holds a Ref and looks the transform up again instead of
        // keeping the raw pointer.
        Engine::Ref<Engine::Transform> hr(h);
        const bool shake = shakeCamOnFall;
        fall.SetLink(GetGameObject()).OnStart([hr, shake] {
            if (auto* t = hr.Get())
                t->SetLocalPosition({0.0f, -0.1f, 0.0f});
            Effect::EffectHandler* effects = nullptr;
            if (shake && Effect::EffectHandler::TryGetInstance(effects))
                effects->PlayEffect(Effect::EffectType::Shake_Fall, {}, Engine::Quaternion::Identity());
        });
        if (fallTweenConfig)
            fall.SetEase(fallTweenConfig->ease).SetDelay(fallTweenConfig->delay);
        seq_.Append(fall);
    } else {
        // With no `height` to lower, an empty interval keeps the sequence's timing, so the
        // callback below still has its place.
        seq_.AppendInterval(fallDuration);
    }
    // The moment the fall motion begins: from then on the entity draws with the floor.
    const auto* sfx = fallSfx;
    // Counted back from the end, because the lead-in varies with the move. With 0.2 s of lead-in
    // and a 0.3 s fall, the callback sits at 0.5 - 0.3 = 0.2 s.
    seq_.InsertCallback(std::max(0.0f, seq_.Duration() - fallDuration),
                        Engine::BindLambda(this, [sfx](EntityGraphic* self) {
                            self->SetSortingOrder(EntitySortingOrder::Floor);
                            PlayOnce(sfx);
                        }));
    seq_.Play();
}

// The sound and the shake do not depend on the flash: a view without `breakFlash` still gets both.
void EntityGraphic::PlayBreak() {
    PlayOnce(breakSfx);
    Effect::EffectHandler* effects = nullptr;
    if (shakeCamOnBreak && Effect::EffectHandler::TryGetInstance(effects))
        effects->PlayEffect(Effect::EffectType::Shake_Explosion, {}, Engine::Quaternion::Identity());
    Engine::SpriteRenderer* flash = breakFlash.Get();
    if (!flash)
        return;
    breakSeq_.Kill();
    Engine::Transform* t = flash->GetTransform();
    // The last flash may have left the scale at up to 1.3, so each one starts again from 0.6.
    t->SetLocalScale({0.6f, 0.6f, 1.0f});
    flash->GetGameObject()->SetActive(true);
    Engine::Ref<Engine::SpriteRenderer> ref(flash);
    breakSeq_ = ::Tween::Sequence::Create();
    breakSeq_.SetLink(GetGameObject());
    breakSeq_.Append(::Tween::Scale(t, 1.3f, breakFlashDuration).SetEase(::Tween::Ease::OutQuad));
    breakSeq_.AppendCallback([ref] {
        if (auto* f = ref.Get())
            f->GetGameObject()->SetActive(false);
    });
}

// Undo shows the target state directly: height, sorting order and look change at once, and only
// the cell position is tweened. It calls OnInitialize, not Initialize, which would move the view
// to its cell without a slide.
void EntityGraphic::RevertToState(MapData& currMap, const EntityData& currData, Direction,
                                  const TweenConfig& tweenConfig) {
    currDataCached = currData;
    // Whatever still runs from the turns being undone stops here, the fall included.
    KillRunning(false);
    // The sequence hides the flash in its last callback; stopped early it may not get there, so
    // the flash is hidden by hand.
    breakSeq_.Kill();
    if (auto* flash = breakFlash.Get())
        flash->GetGameObject()->SetActive(false);
    if (Engine::Transform* h = height.Get()) {
        if (currData.isFallen) {
            h->SetLocalPosition({0.0f, PlaybackConfig::EntityFallenHeight, 0.0f});
            SetSortingOrder(EntitySortingOrder::Floor);
        } else {
            h->SetLocalPosition({0.0f, 0.0f, 0.0f});
            SetSortingOrder(defaultSortingOrder);
        }
    }
    tweener_ = ::Tween::LocalMove(GetTransform(), CellPosition(currData.coord), tweenConfig.duration);
    tweener_.SetEase(tweenConfig.ease).SetLink(GetGameObject());
    // Virtual, so a subclass redraws its own animations for the restored state.
    OnInitialize(currMap, currData);
}

void EntityGraphic::SetSortingOrder(EntitySortingOrder layer) {
    if (auto* group = sortingGroup.Get())
        group->SetSortingOrder(static_cast<int>(layer));
}

// An empty `brokenEvent` switches this off, so that an unnamed event cannot match it.
void EntityGraphic::OnSkeletalEvent(const std::string& eventName) {
    if (!brokenEvent.empty() && eventName == brokenEvent)
        SetSortingOrder(EntitySortingOrder::ActorBroken);
}

const EntityGraphic::EntityData* EntityGraphic::GetExplosiveOnCoord(MapData& map,
                                                                    Engine::Vector2Int coord) const {
    // Without `explosiveLogic` there is no hash to compare with, so no cell counts as explosive
    // and no links show.
    if (!explosiveLogic)
        return nullptr;
    for (const EntityData* actor : map.GetEnabledActorsOnCoord(coord))
        if (!actor->isFallen && actor->state != EntityState::Broken &&
            actor->logicHash == explosiveLogic->Hash())
            return actor;
    return nullptr;
}

void EntityGraphic::SetMixAndDelay(Skeletal::TrackEntry& entry, float mixDuration, float delay) {
    entry.SetMixDuration(mixDuration);
    entry.SetDelay(std::max(0.0f, delay));
}

// Unlike the move in OnUpdate, this does not round. With a factor of 0.5, three cells in line give
// 2, a diagonal step about 1.21, and the same or an adjacent cell gives 1.
float EntityGraphic::GetDistanceDelayMultiplier(Engine::Vector2Int a, Engine::Vector2Int b) {
    return std::max(CellDistance(a, b) - 1.0f, 0.0f) * PlaybackConfig::FarDistanceMultiplier + 1.0f;
}

// A state whose sprite is missing falls back to the default sprite; if that is missing too, the
// renderer keeps what it shows.
void EntityGraphic::ShowLook(const EntityData& data) {
    Engine::SpriteRenderer* renderer = body.Get();
    if (!renderer || Anim())
        return;
    const Engine::Sprite* sprite = defaultSprite;
    if (data.state == EntityState::Broken && brokenSprite)
        sprite = brokenSprite;
    else if (data.state == EntityState::Activated && activatedSprite)
        sprite = activatedSprite;
    if (sprite)
        renderer->SetSprite(sprite);
}

// Motion is dropped, not completed, so no end position is applied to a view that is going away.
void EntityGraphic::OnDestroy() {
    KillRunning(false);
    breakSeq_.Kill();
}

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
