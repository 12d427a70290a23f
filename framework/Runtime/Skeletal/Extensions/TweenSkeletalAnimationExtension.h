#pragma once

#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/UtilityBone.h"
#include "platform/tween/Tween.h"

namespace Brasko::Skeletal::Extensions {

/// Float tweens of the skeletal runtime's values, from the current value to endValue over duration seconds,
/// with the tween library's defaults. They hold their targets weakly: once the state, entry or bone is gone
/// the tween runs on and changes nothing.
class TweenSkeletalAnimationExtension {
public:
    static Tween::Tween TweenTimeScale(::Skeletal::AnimationState& state, float endValue, float duration);
    static Tween::Tween TweenTimeScale(const ::Skeletal::TrackEntryPtr& entry, float endValue,
                                       float duration);
    /// The entry's alpha, its weight in the track's pose.
    static Tween::Tween TweenAlpha(const ::Skeletal::TrackEntryPtr& entry, float endValue, float duration);
    static Tween::Tween TweenTrackTime(const ::Skeletal::TrackEntryPtr& entry, float endValue,
                                       float duration);
    static Tween::Tween TweenOverrideAlpha(::Skeletal::UtilityBone& bone, float endValue, float duration);
};

} // namespace Brasko::Skeletal::Extensions
