/*
 * Turns a skeleton and an animation name into an animation pointer, throwing when a load cannot
 * resolve them and returning false when Bind cannot.
 */
#include "platform/skeletal/AnimationReferenceAsset.h"

#include "platform/engine/ContentError.h"
#include "platform/engine/TypeRegistry.h"

namespace Skeletal {

ENGINE_REGISTER(Skeletal::AnimationReferenceAsset);

void AnimationReferenceAsset::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("skeletonDataAsset", skeletonDataAsset);
    r.Field("animationName", animationName);
}

void AnimationReferenceAsset::OnLoaded() {
    const std::string file = Path() + ".json";
    // Checked first because the lookup below goes through this pointer.
    if (!skeletonDataAsset)
        throw Engine::ContentError(file, "", "skeletonDataAsset", "names no skeleton");
    animation_ = skeletonDataAsset->FindAnimation(animationName);
    if (!animation_)
        throw Engine::ContentError(file, "", "animationName",
                                   skeletonDataAsset->Path() + " has no animation named \"" + animationName +
                                       "\"");
}

bool AnimationReferenceAsset::Bind(const SkeletonData& data, std::string name) {
    // Only the address is kept, so `data` must outlive its use here. A failed lookup still leaves
    // the new skeleton and name set, with a null animation.
    skeletonDataAsset = &data;
    animationName = std::move(name);
    animation_ = data.FindAnimation(animationName);
    return animation_ != nullptr;
}

} // namespace Skeletal
