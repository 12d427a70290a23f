#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace Brasko::Skeletal {

/// Plays one animation on its object's skeleton, after a random delay and from a random start offset, so
/// that several figures of one kind do not move in step.
class SimpleSkeletalAnimPlayer : public Engine::Behaviour {
public:
    bool playOnEnable = true;
    int trackId = 0;
    std::string animName;
    bool loop = true;
    Engine::Vector2 delayRange{0.0f, 0.0f};  // seconds
    Engine::Vector2 offsetRange{0.0f, 0.0f}; // fractions of the animation's duration

    /// Empties the track without a mix, then queues animName after a delay drawn from delayRange, starting
    /// at a time drawn from offsetRange times its duration. Does nothing without an animation state.
    void SetAnimation();
    /// The skeleton component's state, else the graphic's; null without either.
    ::Skeletal::AnimationState* AnimState() const;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;

    Engine::Ref<::Skeletal::SkeletonComponent> _anim;
    Engine::Ref<::Skeletal::SkeletonGraphic> _graphic;
};

} // namespace Brasko::Skeletal
