#pragma once

#include "platform/render/Renderer.h"
#include "platform/skeletal/SkeletonInstance.h"

namespace Skeletal {

/// A skeletal animation in the world: updates its animation state each frame and draws its attachments as
/// sprites in draw order, at its sorting order inside its sorting group. One skeleton unit is one world unit
/// of the object's transform (whose rotation, such as a half turn about y to face left, applies too).
class SkeletonComponent : public Engine::Renderer {
public:
    /// The state and skeleton; null while no skeleton data is set.
    AnimationState* GetAnimationState();
    Skeleton* GetSkeleton();
    const SkeletonData* GetSkeletonData() const { return fields.skeletonData; }
    void SetSkeletonData(const SkeletonData* data);

    /// The whole figure's colour (alpha included), multiplied into every slot's.
    Engine::Color GetColor() const { return fields.color; }
    void SetColor(Engine::Color c);
    float GetAlpha() const { return fields.color.a; }
    void SetAlpha(float a);
    bool FlipX() const { return fields.flipX; }
    void SetFlipX(bool flip);
    float TimeScale() const { return fields.timeScale; }
    void SetTimeScale(float scale) { fields.timeScale = scale; }
    /// Changes the skin and returns the slots to their setup pose; false for an unknown skin.
    bool SetSkin(std::string_view name);
    /// A bone's origin in world space; the object's position when there is no such bone.
    Engine::Vector3 BoneWorldPosition(std::string_view bone);

    void Draw(const Engine::RenderContext& context) override;
    void Reflect(Engine::Reflector& r) override;

    SkeletonInstance fields;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Skeletal
