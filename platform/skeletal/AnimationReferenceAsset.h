#pragma once

#include <string>

#include "platform/engine/Asset.h"
#include "platform/skeletal/SkeletonData.h"

namespace Skeletal {

/// Names one animation of one skeleton, so that data can point at an animation without spelling it:
/// `{"$type": "AnimationReferenceAsset", "skeletonDataAsset": {"asset": "Figures/Cat"}, "animationName":
/// "idle"}`. Both must resolve when the asset loads.
class AnimationReferenceAsset : public Engine::Asset {
public:
    const SkeletonData* skeletonDataAsset = nullptr;
    std::string animationName;

    const Animation* GetAnimation() const { return animation_; }
    const std::string& AnimationName() const { return animationName; }

    void Reflect(Engine::Reflector& r) override;
    void OnLoaded() override;
    /// Points the reference at an animation in code (tests, tools); false when the data has no such one.
    bool Bind(const SkeletonData& data, std::string name);

private:
    const Animation* animation_ = nullptr;
};

} // namespace Skeletal
