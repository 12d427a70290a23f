#pragma once

#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.Puzzle/Enum/DuredeSkinType.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/PlayerFollowerBrain.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/CatGptGraphic.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// The player's cat. On its figure (`animator`) it plays an animation per move, chosen by the move's axis
/// and the turn's result, turns to face left or right, shows the kick smoke, plays the return after a
/// death and its clear pose. Without a figure it falls back to a sprite that mirrors to face the way it
/// last moved and hops for its clear pose (`figure` is the transform that hops).
class EntityGraphic_Player : public EntityGraphic,
                             public PlayComponent::AnimationEntity::IEntityAnimListener {
public:
    using AnimType = PlayComponent::AnimationEntity::EntityAnimType;

    /// The animations of one move axis, by the turn's result.
    struct AnimGroup {
        std::string normal, interacted, failed, pushed;
        const std::string& Get(ActionResultType resultType) const;
        void Reflect(Engine::Reflector& r);
    };

    Engine::Ref<Engine::Transform> figure;
    std::string spawnAnim, idleAnim, returnAnim, successPoseAnim;
    float successPoseDuration = 0.8f;
    std::string successReturnAnim;
    float successReturnDuration = 0.8f;
    AnimGroup moveX, moveUpY, moveDownY;
    std::string kickSmokeEvent;
    /// Where the kick smoke shows, by facing (Left, Right, Up, Down).
    std::vector<Engine::Ref<Engine::Transform>> kickSmokePos;
    /// The skeleton's skin per skin type (Default, Combat, Lifeguard).
    std::vector<std::string> skinNames;
    /// Skin furniture of the house and the skin each selects, in the order they are tried.
    Engine::SerializableDictionary<const DuredeHouse::Craft::Scriptable::SO_FurnitureData*,
                                   Enum::DuredeSkinType>
        customSkins;
    Enum::DuredeSkinType currSkinType = Enum::DuredeSkinType::Combat;
    const TweenConfig* flipTweenConfig = nullptr;
    Direction currDir = Direction::Right;
    int currRot = 0;
    float successPosMix = 0.06f;
    float successReturnMix = 0.1f;
    /// The pets' brain. The view is a prefab made at the level's start, which cannot point into the
    /// scene: when unset, the scene's brain is looked up on first use.
    Engine::Ref<PlayComponent::Follower::PlayerFollowerBrain> followerBrain;

    /// The hint figure beside the cat.
    PlayComponent::Hint::CatGptGraphic* GptGraphic() const { return gptGraphic_.Get(); }
    void SetGptGraphic(PlayComponent::Hint::CatGptGraphic* graphic) { gptGraphic_ = graphic; }

    /// The level's skin, or, unless the level asks for the plain `Default`, the skin of the first piece of
    /// `customSkins` placed in the house.
    void SetSkin(Enum::DuredeSkinType skin);
    /// Turns the figure towards a left or right move with the flip tween; up and down keep the facing.
    void FlipTween(Direction dir);
    /// Plays `animName` once on the main track, then the idle again.
    void SetAnim(const std::string& animName);
    /// Turns the figure at once: yaw 180 for left, 0 otherwise.
    void SetDirection(Direction dir);
    /// The clear pose.
    ::Tween::Sequence OnGameClear();
    void OnAnimation(AnimType animType) override;

    void OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                  const TweenConfig& tweenConfig, ActionResultType actionResultType,
                  Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                  MapData& currMap) override;
    void RevertToState(MapData& currMap, const EntityData& currData, Direction dir,
                       const TweenConfig& tweenConfig) override;
    void OnInitialize(MapData& currMap, const EntityData& currData) override;
    void OnSkeletalEvent(const std::string& eventName) override;

    /// The turning tween of the figure (tests read it).
    const ::Tween::Tween& FlipTweenRunning() const { return flip_; }

    /// The last broadcast animation this view heard (tests and the clear pose read it).
    AnimType LastAnimation() const { return lastAnim_; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;

private:
    void Face(Direction dir);
    Engine::Transform* Turning() const;
    PlayComponent::Follower::PlayerFollowerBrain* Brain();
    void FollowTo(Engine::Vector2Int cell, float duration, ::Tween::Ease ease);

    Engine::Ref<PlayComponent::Hint::CatGptGraphic> gptGraphic_;

    AnimType lastAnim_ = AnimType::Initialize;
    ::Tween::Tween poseTween_;
    ::Tween::Tween flip_;
    Engine::Subscription successReturnStart_;
};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
