/*
 * Does the time arithmetic of one track entry: where its track time falls inside the animation,
 * when the play or loop completes, and how far its cross-fade has gone. AnimationState, a friend,
 * has access to the private times and links these methods read.
 */
#include "platform/skeletal/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace Skeletal {

void TrackEntry::SetMixDuration(float mixDuration, float delay) {
    mixDuration_ = mixDuration;
    if (delay <= 0.0f) {
        auto previous = previous_.lock();
        // If the previous entry completes at 2 and the mix lasts 0.5, a delay of 0 becomes 1.5. A
        // mix longer than that is held at 0, as is an entry with no previous one.
        delay = previous ? std::max(delay + previous->TrackComplete() - mixDuration, 0.0f) : 0.0f;
    }
    delay_ = delay;
}

void TrackEntry::SetTrackTime(float trackTime) {
    trackTime_ = trackTime;
    // Set just below the new time so that an event exactly there still counts as not fired; -1
    // does the same for events at time 0.
    eventTime_ = trackTime > 0.0f ? std::nextafter(trackTime, -1.0f) : -1.0f;
}

float TrackEntry::AnimationTime() const {
    float duration = animationEnd_;
    if (duration <= 0.0f)
        return 0.0f;
    // A 2 second loop at track time 5 gives 1, and at exactly 4 it wraps to 0.
    if (loop_)
        return std::fmod(std::max(trackTime_, 0.0f), duration);
    return std::clamp(trackTime_, 0.0f, duration);
}

float TrackEntry::TrackComplete() const {
    float duration = animationEnd_;
    if (duration != 0.0f) {
        // For a 2 second loop at track time 5 this is 2 * (1 + 2) = 6, the end of the loop in
        // progress.
        if (loop_)
            return duration * (1.0f + std::floor(trackTime_ / duration));
        if (trackTime_ < duration)
            return duration;
    }
    return trackTime_;
}

float TrackEntry::MixProgress() const {
    if (!mixingFrom_ || mixDuration_ <= 0.0f)
        return 1.0f;
    return std::min(1.0f, mixTime_ / mixDuration_);
}

Engine::Subscription TrackEntry::AddStartListener(const Engine::Object& owner, EntryListener fn) {
    return onStart_.Add(owner, std::move(fn));
}
Engine::Subscription TrackEntry::AddInterruptListener(const Engine::Object& owner, EntryListener fn) {
    return onInterrupt_.Add(owner, std::move(fn));
}
Engine::Subscription TrackEntry::AddEndListener(const Engine::Object& owner, EntryListener fn) {
    return onEnd_.Add(owner, std::move(fn));
}
Engine::Subscription TrackEntry::AddCompleteListener(const Engine::Object& owner, EntryListener fn) {
    return onComplete_.Add(owner, std::move(fn));
}
Engine::Subscription TrackEntry::AddEventListener(const Engine::Object& owner, EventListener fn) {
    return onEvent_.Add(owner, std::move(fn));
}

} // namespace Skeletal
