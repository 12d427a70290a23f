/*
 * Plays animation references on a given cat's skeleton. Playing, queueing and the figure's
 * Duration all resolve the reference through OwnAnimation first, so a measured length belongs to
 * the same animation that is played. The small helpers pass null along, which ends as an empty
 * entry or a length of 0 instead of a crash. Nothing is stored here; the tracks live in the
 * skeleton's animation state.
 */
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatSkeleton.h"

#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::Utility {

namespace {

Skeletal::AnimationState* StateOf(Skeletal::SkeletonComponent* figure) {
    return figure ? figure->GetAnimationState() : nullptr;
}

const Skeletal::Animation* AnimationOf(const Skeletal::AnimationReferenceAsset* anim) {
    return anim ? anim->GetAnimation() : nullptr;
}

// The cats' states are shared by all seven cats, each on a skeleton of its own: a reference names its
// animation by name, and each cat plays its own animation of that name.
const Skeletal::Animation* OwnAnimation(Skeletal::SkeletonComponent* figure,
                                        const Skeletal::AnimationReferenceAsset* anim) {
    const Skeletal::Animation* named = AnimationOf(anim);
    const Skeletal::SkeletonData* data = figure ? figure->GetSkeletonData() : nullptr;
    // The reference's own animation already fits when both use the same skeleton data, so the name
    // lookup is skipped. It is also returned when there is no figure or data, which lets Duration
    // still give a length. The order matters: a non-null animation proves that anim can be
    // dereferenced.
    if (!named || !data || data == anim->skeletonDataAsset)
        return named;
    return data->FindAnimation(anim->AnimationName());
}

} // namespace

Skeletal::TrackEntryPtr CatSkeleton::Set(Skeletal::SkeletonComponent* figure, int track,
                                         const Skeletal::AnimationReferenceAsset* anim, bool loop,
                                         float mixDuration) {
    Skeletal::AnimationState* state = StateOf(figure);
    const Skeletal::Animation* animation = OwnAnimation(figure, anim);
    if (!state || !animation)
        return nullptr;
    Skeletal::TrackEntryPtr entry = state->SetAnimation(track, *animation, loop);
    // Zero is a real value here and switches without a blend; only a negative one leaves the mix
    // alone.
    if (entry && mixDuration >= 0.0f)
        entry->SetMixDuration(mixDuration);
    return entry;
}

Skeletal::TrackEntryPtr CatSkeleton::Add(Skeletal::SkeletonComponent* figure, int track,
                                         const Skeletal::AnimationReferenceAsset* anim, bool loop,
                                         float delay, float mixDuration) {
    Skeletal::AnimationState* state = StateOf(figure);
    const Skeletal::Animation* animation = OwnAnimation(figure, anim);
    if (!state || !animation)
        return nullptr;
    // With a previous animation of 2 s, a delay of 0 and a mix of 0.2, the new entry starts at
    // 1.8, so the blend finishes as the old animation ends.
    Skeletal::TrackEntryPtr entry = state->AddAnimation(track, *animation, loop, delay);
    // The delay counts from the previous end less the mix, so both are set together.
    if (entry && mixDuration >= 0.0f)
        entry->SetMixDuration(mixDuration, delay);
    return entry;
}

Skeletal::TrackEntryPtr CatSkeleton::Current(Skeletal::SkeletonComponent* figure, int track) {
    Skeletal::AnimationState* state = StateOf(figure);
    return state ? state->GetCurrent(track) : nullptr;
}

// Measures the animation the reference itself points to. A cat on another skeleton may have a
// different length under the same name, so time a particular cat with the overload that takes its
// figure.
float CatSkeleton::Duration(const Skeletal::AnimationReferenceAsset* anim) {
    const Skeletal::Animation* animation = AnimationOf(anim);
    return animation ? animation->Duration() : 0.0f;
}

float CatSkeleton::Duration(Skeletal::SkeletonComponent* figure,
                            const Skeletal::AnimationReferenceAsset* anim) {
    const Skeletal::Animation* animation = OwnAnimation(figure, anim);
    return animation ? animation->Duration() : 0.0f;
}

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Utility
