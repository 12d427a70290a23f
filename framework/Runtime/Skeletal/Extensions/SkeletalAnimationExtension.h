#pragma once

#include <optional>
#include <string_view>

#include "platform/skeletal/AnimationState.h"

namespace Brasko::Skeletal::Extensions {

/// Set or queue an animation only when the track is not already playing it, so that a view can ask for
/// its animation every turn without restarting it. An empty track never counts as playing a name.
class SkeletalAnimationExtension {
public:
    /// The current entry, untouched, when it plays `animation`; else sets it and, when either optional value
    /// is given, sets the new entry's mix duration and delay together (a missing one as 0).
    static ::Skeletal::TrackEntryPtr SetAnimationWithoutDuplication(::Skeletal::AnimationState& state,
                                                                    int trackIndex,
                                                                    std::string_view animation, bool loop,
                                                                    std::optional<float> mixDuration = {},
                                                                    std::optional<float> delay = {});
    /// The current entry when it plays `animation`; else queues the animation with the delay.
    static ::Skeletal::TrackEntryPtr AddAnimationWithoutDuplication(::Skeletal::AnimationState& state,
                                                                    int trackIndex,
                                                                    std::string_view animation, bool loop,
                                                                    float delay);
};

} // namespace Brasko::Skeletal::Extensions
