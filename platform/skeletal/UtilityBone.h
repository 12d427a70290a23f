#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Skeletal {

/// Ties an object to one bone of a skeleton component. Follow: each frame, after the animation, the object
/// moves (and, with followRotation, turns) to the bone. Override: the bone is pulled towards the object's
/// position (in the skeleton object's space) by overrideAlpha, 0 leaving the animation's pose, 1 taking
/// the object's.
class UtilityBone : public Engine::Behaviour {
public:
    enum class Mode : int { Follow = 0, Override = 1 };

    Engine::Ref<SkeletonComponent> skeleton;
    std::string boneName;
    Mode mode = Mode::Follow;
    bool followRotation = false;
    float overrideAlpha = 1.0f;

    float OverrideAlpha() const { return overrideAlpha; }
    void SetOverrideAlpha(float alpha) { overrideAlpha = alpha; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void LateUpdate() override;
};

} // namespace Skeletal
