/*
 * Chooses between queueing and setting by the method; the delay has an effect only when queueing.
 */
#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimationGroup.h"

namespace Brasko::Skeletal::Architecture {

::Skeletal::TrackEntryPtr SkeletalAnimationGroup::Play(::Skeletal::AnimationState& state) const {
    if (method == SkeletalAnimMethod::Add)
        return state.AddAnimation(trackId, animName, loop, delay);
    return state.SetAnimation(trackId, animName, loop);
}

} // namespace Brasko::Skeletal::Architecture
