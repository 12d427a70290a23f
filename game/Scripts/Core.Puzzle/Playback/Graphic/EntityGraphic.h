#pragma once

#include <string>
#include <vector>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Data/Direction.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/EntityData.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"
#include "game/Scripts/Core.Puzzle/Entity/Enum/ActionResultType.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"
#include "game/Scripts/Core.Puzzle/Playback/Configs/EntitySortingOrder.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Transform.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/shared/Event.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// The view of one entity: the plain view of floors, holes, ice and rocks, and the base of the kind views.
/// After each turn it tweens itself to the entity's new cell, lowers itself into a hole when the entity
/// fell and raises the entity-state event when state or fall changed. Its tweens are linked to its object,
/// so a view destroyed mid-animation leaves nothing running on it.
///
/// Looks: a view with a figure (`animator`, a skeleton with its data) is drawn by its animations, which the
/// kind views choose; without one it falls back to a sprite per state (`ShowLook`).
class EntityGraphic : public Engine::Behaviour {
public:
    using EntityData = Entity::Data::EntityData;
    using MapData = Entity::Data::MapData;
    using Direction = Brasko::Data::Direction;
    using TweenConfig = Brasko::Data::DefaultTweenConfig;
    using ActionResultType = Entity::Enum::ActionResultType;

    int Guid() const { return guid_; }
    void SetGuid(int value) { guid_ = value; }

    float durationMultiplier = 1.0f;
    float delayMultiplier = 0.0f;
    Configs::EntitySortingOrder defaultSortingOrder = Configs::EntitySortingOrder::Actor;
    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<Engine::Transform> height;
    const TweenConfig* fallTweenConfig = nullptr;
    bool shakeCamOnFall = true;
    const Brasko::Module::Audio::Data::AudioRefSO* moveSfx = nullptr;
    const Brasko::Module::Audio::Data::AudioRefSO* iceMoveSfx = nullptr;
    const Brasko::Module::Audio::Data::AudioRefSO* fallSfx = nullptr;
    float movementDelay = 0.05f;
    std::string brokenEvent;
    Shared::StringEvent* onEntityStateChanged = nullptr;
    EntityData currDataCached;
    const Entity::Logic::SO_EntityLogicCore* explosiveLogic = nullptr;
    float connectionDelay = 0.3f;

    // The figure; when it has its skeleton data the sprite body is hidden and the animations draw the view.
    Engine::Ref<Skeletal::SkeletonComponent> animator;

    // The sprite look: the renderer and one sprite per state (broken, default, activated); a missing
    // sprite keeps the default one.
    Engine::Ref<Engine::SpriteRenderer> body;
    const Engine::Sprite* defaultSprite = nullptr;
    const Engine::Sprite* activatedSprite = nullptr;
    const Engine::Sprite* brokenSprite = nullptr;
    // The moment of breaking: a flash that shows for `breakFlashDuration`, and a camera shake.
    Engine::Ref<Engine::SpriteRenderer> breakFlash;
    float breakFlashDuration = 0.3f;
    bool shakeCamOnBreak = false;
    const Brasko::Module::Audio::Data::AudioRefSO* breakSfx = nullptr;

    /// Called once by the level controller right after it made the view.
    void Initialize(MapData& currMap, const EntityData& currData);

    virtual void OnInitialize(MapData& currMap, const EntityData& currData);
    virtual void RevertToState(MapData& currMap, const EntityData& currData, Direction dir,
                               const TweenConfig& tweenConfig);
    virtual void OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                          const TweenConfig& tweenConfig, ActionResultType actionResultType,
                          Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                          MapData& currMap);
    virtual void SetSortingOrder(Configs::EntitySortingOrder layer);
    /// A named event of the view's animation; the broken event puts the wreck under the standing actors.
    virtual void OnSkeletalEvent(const std::string& eventName);

    /// The figure's animation state, or null when the view draws with sprites.
    Skeletal::AnimationState* Anim() const;

    /// The first enabled, standing, unbroken explosive block on the cell, or null.
    const EntityData* GetExplosiveOnCoord(MapData& map, Engine::Vector2Int coord) const;
    /// Sets an entry's mix and start delay together. A negative delay (a glow asked to start before the
    /// turn's move ends) starts at once: the runtime's combined setter would read 0 or less as "after the
    /// previous entry", which a start delay never means here.
    static void SetMixAndDelay(Skeletal::TrackEntry& entry, float mixDuration, float delay);
    /// max(distance(a, b) - 1, 0) * 0.5 + 1.
    static float GetDistanceDelayMultiplier(Engine::Vector2Int a, Engine::Vector2Int b);

    /// The running move tween and fall sequence (tests and kind views read them).
    const ::Tween::Tween& MoveTween() const { return tweener_; }
    const ::Tween::Sequence& FallSequence() const { return seq_; }

    void Reflect(Engine::Reflector& r) override;

protected:
    /// Draws the entity as its data says. Base: the state's sprite.
    virtual void ShowLook(const EntityData& data);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ::Tween::Sequence seq_;
    ::Tween::Tween tweener_;
    ::Tween::Sequence breakSeq_;

private:
    void StartFall();
    void PlayBreak();
    void KillRunning(bool complete);

    int guid_ = -1;
    Engine::Subscription eventSub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
