#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Subscription.h"
#include "platform/skeletal/SkeletonData.h"

namespace Skeletal {

/// A named event fired by an animation's key, with the event's payload.
struct Event {
    const EventData* data = nullptr;
    float time = 0.0f; // the key's time in its animation
    const std::string& Name() const { return data->name; }
    int Int() const { return data->intValue; }
    float Float() const { return data->floatValue; }
    const std::string& String() const { return data->stringValue; }
};

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;
using EntryListener = std::function<void(TrackEntry&)>;
using EventListener = std::function<void(TrackEntry&, const Event&)>;

/// One animation playing or queued on a numbered track. Entries are shared: a caller may keep one past its
/// end and read or set it harmlessly, though a finished entry no longer plays.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    const Animation& GetAnimation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    bool IsEmptyAnimation() const { return animation_ == &SkeletonData::EmptyAnimation(); }
    int TrackIndex() const { return trackIndex_; }

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// Seconds before it starts: while queued, the previous entry's track time at which it takes over; once
    /// current, how long its own time waits.
    float Delay() const { return delay_; }
    void SetDelay(float delay) { delay_ = delay; }
    float MixDuration() const { return mixDuration_; }
    void SetMixDuration(float mixDuration) { mixDuration_ = mixDuration; }
    /// Sets the mix duration and the delay together; a delay of 0 or less counts from the end of the
    /// previous entry, less the mix, so that the fade ends when the previous animation does.
    void SetMixDuration(float mixDuration, float delay);
    float MixTime() const { return mixTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float timeScale) { timeScale_ = timeScale; }
    /// How strongly it poses the skeleton (0 to 1), times its cross-fade weight.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Seconds it has played (scaled by its time scale); setting it skips the events before that time.
    float TrackTime() const { return trackTime_; }
    void SetTrackTime(float trackTime);
    float AnimationStart() const { return 0.0f; }
    float AnimationEnd() const { return animationEnd_; }
    void SetAnimationEnd(float end) { animationEnd_ = end; }
    /// The time inside the animation that the track time maps to (wrapped when looping).
    float AnimationTime() const;
    /// The track time at which the current loop (or the single play) completes.
    float TrackComplete() const;
    /// How far the cross-fade into this entry has gone (1 without one).
    float MixProgress() const;

    TrackEntryPtr Next() const { return next_; }
    TrackEntryPtr Previous() const { return previous_.lock(); }
    TrackEntryPtr MixingFrom() const { return mixingFrom_; }

    /// This entry's own notifications; a listener never runs once `owner` has been destroyed.
    Engine::Subscription AddStartListener(const Engine::Object& owner, EntryListener fn);
    Engine::Subscription AddInterruptListener(const Engine::Object& owner, EntryListener fn);
    Engine::Subscription AddEndListener(const Engine::Object& owner, EntryListener fn);
    Engine::Subscription AddCompleteListener(const Engine::Object& owner, EntryListener fn);
    Engine::Subscription AddEventListener(const Engine::Object& owner, EventListener fn);

private:
    friend class AnimationState;

    const Animation* animation_ = nullptr;
    int trackIndex_ = 0;
    bool loop_ = false;
    float delay_ = 0.0f;
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float alpha_ = 1.0f;
    float trackTime_ = 0.0f;
    float animationEnd_ = 0.0f;
    float eventTime_ = -1.0f; // events up to this track time have fired
    bool ended_ = false;
    TrackEntryPtr next_;
    std::weak_ptr<TrackEntry> previous_;
    TrackEntryPtr mixingFrom_;

    Engine::Signal<TrackEntry&> onStart_, onInterrupt_, onEnd_, onComplete_;
    Engine::Signal<TrackEntry&, const Event&> onEvent_;
};

} // namespace Skeletal
