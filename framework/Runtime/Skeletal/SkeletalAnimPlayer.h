#pragma once

#include <vector>

#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimationGroup.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace Brasko::Skeletal {

/// Applies a list of animation groups to its object's skeleton component and graphic when enabled.
class SkeletalAnimPlayer : public Engine::Behaviour {
public:
    std::vector<Architecture::SkeletalAnimationGroup> animations;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;

    Engine::Ref<::Skeletal::SkeletonComponent> _anim;
    Engine::Ref<::Skeletal::SkeletonGraphic> _graphic;
};

} // namespace Brasko::Skeletal
