#pragma once

#include <vector>

#include "framework/Runtime/Skeletal/SimpleSkeletalAnimPlayer.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// The goal. Its figure idles through `idleAnimPlayer` and, when the player reaches it, disappears through
/// `disappearAnimPlayer`; after a death it stays. A goal without players (the sprite look) shrinks away
/// over `disappearDuration` instead.
class EntityGraphic_Goal : public EntityGraphic, public PlayComponent::AnimationEntity::IEntityAnimListener {
public:
    using AnimType = PlayComponent::AnimationEntity::EntityAnimType;
    using AnimPlayer = Brasko::Skeletal::SimpleSkeletalAnimPlayer;

    std::vector<Engine::Ref<AnimPlayer>> idleAnimPlayer;
    std::vector<Engine::Ref<AnimPlayer>> disappearAnimPlayer;
    float disappearDuration = 0.3f;

    void OnInitialize(MapData& currMap, const EntityData& currData) override;
    void OnAnimation(AnimType animType) override;
    AnimType LastAnimation() const { return lastAnim_; }

    void Reflect(Engine::Reflector& r) override;

private:
    AnimType lastAnim_ = AnimType::Initialize;
    ::Tween::Tween disappear_;
};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
