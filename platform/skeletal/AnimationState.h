#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Subscription.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/TrackEntry.h"

namespace Skeletal {

/// Plays animations on numbered tracks and poses a skeleton with them. Each track has a current entry and
/// a queue behind it; a new entry cross-fades from the one it replaces over its mix duration. Higher
/// tracks pose over lower ones, weighted by their entries' alpha.
///
/// Notifications (start, interrupt, end, complete, named events) are queued while the state changes and
/// delivered once it is consistent, in the order they happened: an entry's start, then its events and
/// completions in time order (an event at the very end of a loop before that loop's complete), then its
/// interrupt and, once its fade is over, its end. A frame that skips several keys or loops delivers each
/// once. Events fire for current entries only, not for entries fading out. Listeners are tied to an owner
/// and never run once it has been destroyed; they may set and queue animations.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    explicit AnimationState(const SkeletonData& data);

    const SkeletonData& Data() const { return *data_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    /// The mix duration of entries that replace or follow another; the data's defaultMix at first.
    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float mix) { defaultMix_ = mix; }

    /// Replaces what the track plays (its queue too); null with an error logged for an unknown name.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr SetAnimation(int track, const Animation& animation, bool loop);
    /// Queues behind the track's last entry (or sets it on an empty track). A delay above 0 is the previous
    /// entry's track time at which this one takes over; 0 or less counts from the previous entry's end
    /// (its current loop's end when it loops), less this entry's mix duration, plus the delay.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntryPtr AddAnimation(int track, const Animation& animation, bool loop, float delay);
    /// Fades the track out over mixDuration; the track is empty once the fade ends.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    /// Stops the track at once: its entries end, its queue is dropped, the skeleton returns to the setup
    /// pose under it.
    void ClearTrack(int track);
    void ClearTracks();

    /// The track's current entry; null for an empty track.
    TrackEntryPtr GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    /// Advances every track by delta seconds (times the time scale) and delivers the notifications.
    void Update(float delta);
    /// Poses the skeleton: setup pose, then each track over the ones below it; then world transforms.
    void Apply(Skeleton& skeleton);

    /// Every entry's notifications; a listener never runs once `owner` has been destroyed.
    Engine::Subscription AddStartListener(const Engine::Object& owner, EntryListener fn);
    Engine::Subscription AddInterruptListener(const Engine::Object& owner, EntryListener fn);
    Engine::Subscription AddEndListener(const Engine::Object& owner, EntryListener fn);
    Engine::Subscription AddCompleteListener(const Engine::Object& owner, EntryListener fn);
    Engine::Subscription AddEventListener(const Engine::Object& owner, EventListener fn);

    /// Loops delivered per entry and frame at most, so that a huge step cannot flood listeners.
    static constexpr int MaxLoopsPerUpdate = 100;

private:
    enum class Kind { Start, Interrupt, End, Complete, Event };
    struct Note {
        Kind kind;
        TrackEntryPtr entry;
        Event event;
    };
    struct BoneBase {
        float x, y, rotation, scaleX, scaleY;
    };

    const Animation* Find(std::string_view name) const;
    TrackEntryPtr NewEntry(int track, const Animation& animation, bool loop, const TrackEntryPtr& last);
    TrackEntryPtr& Track(int track);
    TrackEntryPtr Last(int track) const;
    void SetCurrent(int track, TrackEntryPtr entry);
    void UpdateTrack(int track, float delta);
    void Advance(TrackEntry& entry, float step);
    void UpdateMixing(TrackEntry& entry, float delta);
    void End(TrackEntryPtr entry);
    void ApplyPose(const TrackEntry& entry, float weight, Skeleton& skeleton);
    void ApplyDiscrete(const TrackEntry& entry, Skeleton& skeleton);
    void Queue(Kind kind, const TrackEntryPtr& entry, Event event = {});
    void Drain();

    const SkeletonData* data_;
    std::vector<TrackEntryPtr> tracks_;
    float timeScale_ = 1.0f;
    float defaultMix_ = 0.0f;
    std::vector<Note> notes_;
    bool draining_ = false;
    std::vector<BoneBase> boneBase_;
    std::vector<Engine::Color> slotBase_;

    Engine::Signal<TrackEntry&> onStart_, onInterrupt_, onEnd_, onComplete_;
    Engine::Signal<TrackEntry&, const Event&> onEvent_;
};

} // namespace Skeletal
