#pragma once

#include <string>

#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimMethod.h"
#include "platform/engine/Reflector.h"
#include "platform/skeletal/AnimationState.h"

namespace Brasko::Skeletal::Architecture {

/// How to apply one animation, by name, to a track.
class SkeletalAnimationGroup {
public:
    SkeletalAnimMethod method = SkeletalAnimMethod::Set;
    int trackId = 0;
    std::string animName;
    bool loop = false;
    float delay = 0.0f; // seconds

    /// `Add` queues animName with loop and delay; any other method (`Set`, `Clear`) sets it with loop.
    ::Skeletal::TrackEntryPtr Play(::Skeletal::AnimationState& state) const;

    void Reflect(Engine::Reflector& r) {
        r.Field("method", method);
        r.Field("trackId", trackId);
        r.Field("animName", animName);
        r.Field("loop", loop);
        r.Field("delay", delay);
    }
};

} // namespace Brasko::Skeletal::Architecture
