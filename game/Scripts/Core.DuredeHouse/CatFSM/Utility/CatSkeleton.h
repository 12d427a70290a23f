#pragma once

#include "platform/skeletal/TrackEntry.h"

namespace Skeletal {
class AnimationReferenceAsset;
class SkeletonComponent;
} // namespace Skeletal

namespace Tovrin::Core::DuredeHouse::CatFSM::Utility {

/// How the cat's brain, states and furniture play animation references on a cat's skeleton. A reference
/// names an animation; each cat plays its own skeleton's animation of that name. A missing figure,
/// reference or animation plays nothing and gives no entry, so a half-authored cat still runs its state
/// machine.
class CatSkeleton {
public:
    /// Replaces the track's current and queued entries; `mixDuration` below 0 keeps the skeleton's mix.
    static Skeletal::TrackEntryPtr Set(Skeletal::SkeletonComponent* figure, int track,
                                       const Skeletal::AnimationReferenceAsset* anim, bool loop,
                                       float mixDuration = -1.0f);
    /// Queues behind the track's last entry (see AnimationState::AddAnimation for the delay).
    static Skeletal::TrackEntryPtr Add(Skeletal::SkeletonComponent* figure, int track,
                                       const Skeletal::AnimationReferenceAsset* anim, bool loop, float delay,
                                       float mixDuration = -1.0f);
    /// The track's current entry, none when it is empty or there is no figure.
    static Skeletal::TrackEntryPtr Current(Skeletal::SkeletonComponent* figure, int track);
    /// The animation's length in seconds at time scale 1; 0 without one.
    static float Duration(const Skeletal::AnimationReferenceAsset* anim);
    /// The length of the figure's own animation of that name (0 without one).
    static float Duration(Skeletal::SkeletonComponent* figure, const Skeletal::AnimationReferenceAsset* anim);
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Utility
