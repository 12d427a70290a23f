#pragma once

#include "game/Scripts/Core.Puzzle/Enum/DuredeSkinType.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// The player's cat. Until the skeletal figure arrives it is drawn as a sprite that faces the way it
/// last moved (`figure` is the transform that turns) and bobs for its clear pose.
class EntityGraphic_Player : public EntityGraphic,
                             public PlayComponent::AnimationEntity::IEntityAnimListener {
public:
    using AnimType = PlayComponent::AnimationEntity::EntityAnimType;

    Engine::Ref<Engine::Transform> figure;
    Enum::DuredeSkinType currSkinType = Enum::DuredeSkinType::Combat;
    Direction currDir = Direction::Right;
    int currRot = 0;
    float successPoseDuration = 0.8f;

    void SetSkin(Enum::DuredeSkinType skin) { currSkinType = skin; }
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

    /// The last broadcast animation this view heard (tests and the clear pose read it).
    AnimType LastAnimation() const { return lastAnim_; }

    void Reflect(Engine::Reflector& r) override;

private:
    void Face(Direction dir);

    AnimType lastAnim_ = AnimType::Initialize;
    ::Tween::Tween poseTween_;
};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
