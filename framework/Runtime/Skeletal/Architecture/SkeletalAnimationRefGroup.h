#pragma once

#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimMethod.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Reflector.h"

namespace Brasko::Skeletal::Architecture {

/// How to apply one referenced animation to a track. Data only here; applying it belongs to the skeletal
/// helpers.
class SkeletalAnimationRefGroup {
public:
    SkeletalAnimMethod method = SkeletalAnimMethod::Set;
    int trackId = 0;
    const Engine::Asset* animRef = nullptr; // the animation reference asset
    bool loop = false;
    float delay = 0.0f; // seconds

    void Reflect(Engine::Reflector& r) {
        r.Field("method", method);
        r.Field("trackId", trackId);
        r.Field("animRef", animRef);
        r.Field("loop", loop);
        r.Field("delay", delay);
    }
};

} // namespace Brasko::Skeletal::Architecture
