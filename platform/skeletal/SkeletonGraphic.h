#pragma once

#include "platform/skeletal/SkeletonInstance.h"
#include "platform/ui/Graphic.h"

namespace Skeletal {

/// A skeletal animation inside an interface canvas: drawn with the canvas in hierarchy order, tinted by its
/// colour and its canvas groups' alpha. `unitsPerSkeletonUnit` canvas units make one skeleton unit, and
/// the skeleton's origin sits at the rect transform's pivot.
class SkeletonGraphic : public Engine::UI::Graphic {
public:
    AnimationState* GetAnimationState();
    Skeleton* GetSkeleton();
    const SkeletonData* GetSkeletonData() const { return fields.skeletonData; }
    void SetSkeletonData(const SkeletonData* data);
    /// Changes the skin and returns the slots to their setup pose; false for an unknown skin.
    bool SetSkin(std::string_view name);
    bool FlipX() const { return fields.flipX; }
    void SetFlipX(bool flip);
    /// A bone's origin in world space.
    Engine::Vector3 BoneWorldPosition(std::string_view bone);

    void DrawGraphic(const Engine::UI::UiDrawContext& context) override;
    void Reflect(Engine::Reflector& r) override;

    SkeletonInstance fields;
    float unitsPerSkeletonUnit = 100.0f;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Skeletal
