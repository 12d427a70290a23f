#pragma once

#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// The goal. When the player reaches it, it shrinks away; after a death it stays.
class EntityGraphic_Goal : public EntityGraphic, public PlayComponent::AnimationEntity::IEntityAnimListener {
public:
    using AnimType = PlayComponent::AnimationEntity::EntityAnimType;

    float disappearDuration = 0.3f;

    void OnAnimation(AnimType animType) override;
    AnimType LastAnimation() const { return lastAnim_; }

    void Reflect(Engine::Reflector& r) override;

private:
    AnimType lastAnim_ = AnimType::Initialize;
    ::Tween::Tween disappear_;
};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
