/*
 * Makes a skeleton and its animation state from one SkeletonData, advances them together and draws
 * the slots' pictures as quads. Ensure has to succeed before there is anything to tick or fetch,
 * and it is cheap to call every frame because it rebuilds only when the data pointer changes. Draw
 * keeps no state of its own: the caller supplies the mapping to pixels, so differently placed
 * owners can share it.
 */
#include "platform/skeletal/SkeletonInstance.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Sprite.h"

namespace Skeletal {

void SkeletonInstance::ReflectFields(Engine::Reflector& r) {
    r.Field("skeletonData", skeletonData);
    r.Field("initialSkinName", initialSkinName);
    r.Field("startingAnimation", startingAnimation);
    r.Field("startingLoop", startingLoop);
    r.Field("timeScale", timeScale);
    r.Field("color", color);
    r.Field("flipX", flipX);
}

bool SkeletonInstance::Ensure(const std::string& owner) {
    if (!skeletonData) {
        skeleton_.reset();
        state_.reset();
        madeFrom_ = nullptr;
        return false;
    }
    // Only the data pointer is compared, so changing the starting skin, animation, loop flag or
    // colour after this point has no effect until a rebuild.
    if (madeFrom_ == skeletonData && skeleton_)
        return true;
    madeFrom_ = skeletonData;
    skeleton_ = std::make_unique<Skeleton>(*skeletonData);
    state_ = std::make_shared<AnimationState>(*skeletonData);
    skeleton_->SetColor(color);
    skeleton_->SetFlipX(flipX);
    // An unknown skin is logged and does not stop the build: the skeleton is still posed and
    // Ensure still returns true.
    if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
        Engine::Log::Error(owner + ": " + skeletonData->Path() + " has no skin named \"" + initialSkinName +
                           "\"");
    skeleton_->SetSlotsToSetupPose();
    if (!startingAnimation.empty())
        state_->SetAnimation(0, startingAnimation, startingLoop);
    // Applied at once so that a draw before the first Tick already has the starting animation's
    // pose.
    state_->Apply(*skeleton_);
    return true;
}

void SkeletonInstance::Tick(float delta) {
    if (!state_)
        return;
    // With timeScale 2 a delta of 0.1 advances the state by 0.2; at 0 time stands still but the
    // pose is still applied.
    state_->Update(delta * timeScale);
    state_->Apply(*skeleton_);
}

void SkeletonInstance::Draw(const Skeleton& skeleton, Engine::Color tint, const ToPixel& toPixel,
                            Engine::RenderBackend& backend) {
    tint = tint * skeleton.GetColor();
    if (tint.a <= 0.0f)
        return;
    const auto& slots = skeleton.Slots();
    const auto& bones = skeleton.Bones();
    for (int index : skeleton.DrawOrder()) {
        const Slot& slot = slots[static_cast<std::size_t>(index)];
        const RegionAttachment* a = slot.attachment;
        if (!a || !a->sprite || !a->sprite->Texture())
            continue;
        Engine::Color c = tint * slot.color * a->color;
        if (c.a <= 0.0f)
            continue;
        // The sprite's rectangle around its pivot, resized when the attachment asks, then placed in the bone.
        Engine::Rect b = a->sprite->Bounds();
        // The left edge scales with the width, which keeps the pivot at the same fraction of the
        // picture: x -1 and width 2 resized to 4 give x -2. The test on the sprite's own width
        // avoids dividing by zero.
        if (a->width > 0.0f && b.width > 0.0f)
            b = {b.x * a->width / b.width, b.y, a->width, b.height};
        if (a->height > 0.0f && b.height > 0.0f)
            b = {b.x, b.y * a->height / b.height, b.width, a->height};
        float rad = a->rotation * Engine::Mathf::Deg2Rad;
        float cos = std::cos(rad), sin = std::sin(rad);
        const Bone& bone = bones[static_cast<std::size_t>(slot.data->boneIndex)];
        auto place = [&](float x, float y) {
            // Scale comes before rotation and offset, so it acts along the picture's own axes.
            // With a rotation of 90 degrees and scale 1, the point (1, 0) lands at (a->x, a->y +
            // 1) in the bone's space.
            x *= a->scaleX;
            y *= a->scaleY;
            Engine::Vector2 local{a->x + cos * x - sin * y, a->y + sin * x + cos * y};
            return toPixel(bone.LocalToWorld(local));
        };
        // Top-left, top-right, bottom-right, bottom-left, as the backend takes them.
        const Engine::Vector2 pixels[4] = {place(b.XMin(), b.YMax()), place(b.XMax(), b.YMax()),
                                           place(b.XMax(), b.YMin()), place(b.XMin(), b.YMin())};
        backend.DrawQuad(a->sprite->Texture(), pixels, a->sprite->UvRect(), c);
    }
}

} // namespace Skeletal
