#pragma once

#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimMethod.h"
#include "platform/engine/Reflector.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/AnimationState.h"

namespace Brasko::Skeletal::Architecture {

/// How to apply one referenced animation to a track.
class SkeletalAnimationRefGroup {
public:
    SkeletalAnimMethod method = SkeletalAnimMethod::Set;
    int trackId = 0;
    const ::Skeletal::AnimationReferenceAsset* animRef = nullptr;
    bool loop = false;
    float delay = 0.0f; // seconds

    /// `Add` queues the referenced animation with the delay; any other method sets it, replacing what the
    /// track plays. None when there is no reference.
    ::Skeletal::TrackEntryPtr SetOrAdd(::Skeletal::AnimationState& state) const;

    void Reflect(Engine::Reflector& r) {
        r.Field("method", method);
        r.Field("trackId", trackId);
        r.Field("animRef", animRef);
        r.Field("loop", loop);
        r.Field("delay", delay);
    }
};

} // namespace Brasko::Skeletal::Architecture
