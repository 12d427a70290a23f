/*
 * Compares the name on a track's current entry with the requested one before setting or queueing.
 * Both methods share that lookup and return the entry in force, whether found or new.
 */
#include "framework/Runtime/Skeletal/Extensions/SkeletalAnimationExtension.h"

namespace Brasko::Skeletal::Extensions {

namespace {

::Skeletal::TrackEntryPtr Playing(::Skeletal::AnimationState& state, int trackIndex,
                                  std::string_view animation) {
    // Only the current entry is compared; animations queued behind it are not looked at.
    auto current = state.GetCurrent(trackIndex);
    return current && current->AnimationName() == animation ? current : nullptr;
}

} // namespace

::Skeletal::TrackEntryPtr SkeletalAnimationExtension::SetAnimationWithoutDuplication(
    ::Skeletal::AnimationState& state, int trackIndex, std::string_view animation, bool loop,
    std::optional<float> mixDuration, std::optional<float> delay) {
    if (auto current = Playing(state, trackIndex, animation))
        return current;
    auto entry = state.SetAnimation(trackIndex, animation, loop);
    // A mix duration of 0.2 alone sends 0.2 and 0; with neither given, the call is skipped and the
    // entry keeps its own mix.
    if (entry && (mixDuration || delay))
        entry->SetMixDuration(mixDuration.value_or(0.0f), delay.value_or(0.0f));
    return entry;
}

::Skeletal::TrackEntryPtr SkeletalAnimationExtension::AddAnimationWithoutDuplication(
    ::Skeletal::AnimationState& state, int trackIndex, std::string_view animation, bool loop, float delay) {
    // On a match, loop and delay are ignored and nothing is queued.
    if (auto current = Playing(state, trackIndex, animation))
        return current;
    return state.AddAnimation(trackIndex, animation, loop, delay);
}

} // namespace Brasko::Skeletal::Extensions
