/*
 * Resolves the reference to an animation first, then queues or sets it on the track.
 */
#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimationRefGroup.h"

namespace Brasko::Skeletal::Architecture {

::Skeletal::TrackEntryPtr SkeletalAnimationRefGroup::SetOrAdd(::Skeletal::AnimationState& state) const {
    // A missing reference and one that yields no animation end alike, with the track left
    // untouched.
    const ::Skeletal::Animation* animation = animRef ? animRef->GetAnimation() : nullptr;
    if (!animation)
        return nullptr;
    if (method == SkeletalAnimMethod::Add)
        return state.AddAnimation(trackId, *animation, loop, delay);
    return state.SetAnimation(trackId, *animation, loop);
}

} // namespace Brasko::Skeletal::Architecture
