/*
 * Plays a timeline by advancing a time value and evaluating every track over the step just taken.
 * Play prepares per-track state that runs parallel to the asset's tracks, Update moves the time
 * and calls Evaluate, and both reaching the duration and an outside request end in Stop. Control
 * tracks start, drive and stop receivers, activation tracks switch objects on and off, and markers
 * are reported afterwards. Objects are found through the bindings by name, and a name without an
 * object is passed over.
 */
#include "platform/timeline/PlayableDirector.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/timeline/ITimeControl.h"
#include "platform/timeline/ITimelineMarkerReceiver.h"
#include "platform/timeline/TimelineAsset.h"

namespace Engine::Timeline {

ENGINE_REGISTER(PlayableDirector);

namespace {

// One receiver's fault ends only its own call, so the other receivers and the playback go on.
template <class F> void Guarded(F&& call) {
    // Only exceptions derived from std::exception are held back here; others pass through to the
    // caller.
    try {
        call();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

} // namespace

void PlayableDirector::SetTimeline(const TimelineAsset* asset) {
    // Stopped before the swap, because ending the activations reads the post-playback settings
    // from the timeline that was playing.
    if (playing_)
        Stop();
    timeline = asset;
}

void PlayableDirector::SetBinding(const std::string& key, GameObject* object) {
    // During playback a new binding reaches clips that have not begun and later markers;
    // activation tracks keep the object captured by Play.
    bindings.Set(key, Ref<GameObject>(object));
}

double PlayableDirector::Duration() const {
    return timeline ? timeline->Duration() : 0.0;
}

GameObject* PlayableDirector::Target(const std::string& key) const {
    const Ref<GameObject>* found = bindings.Find(key);
    return found ? found->Get() : nullptr;
}

void PlayableDirector::Start() {
    if (playOnAwake && timeline)
        Play();
}

void PlayableDirector::OnDisable() {
    // Enabling the component again does not resume playback; another call to Play starts from 0.
    Stop();
}

void PlayableDirector::Play() {
    if (playing_)
        Stop();
    if (!timeline) {
        Log::Warning("PlayableDirector on \"" + GetGameObject()->Path() + "\": there is no timeline to play");
        return;
    }
    // Both lists are indexed by track number, and clips_ by clip number within it, so they must
    // match the timeline for as long as it plays.
    clips_.assign(timeline->tracks.size(), {});
    activations_.assign(timeline->tracks.size(), {});
    for (std::size_t t = 0; t < timeline->tracks.size(); ++t) {
        const auto& track = timeline->tracks[t];
        clips_[t].resize(track.clips.size());
        // The active state is recorded before the first evaluation can change it, since Revert
        // goes back to this value.
        if (track.kind == TrackKind::Activation)
            if (GameObject* target = Target(track.name))
                activations_[t] = {target, target->ActiveSelf()};
    }
    playing_ = true;
    time_ = 0.0;
    onPlayed.Invoke();
    // Markers at time 0 are passed too: the first evaluation comes from just before the start.
    Evaluate(-1.0, 0.0);
    // A timeline of zero length ends within Play itself, after its first evaluation.
    if (playing_ && time_ >= Duration())
        End();
}

void PlayableDirector::Stop() {
    if (!playing_)
        return;
    StopClips();
    EndActivations();
    // Cleared before the event, so a handler may call Play and start a new run.
    playing_ = false;
    onStopped.Invoke();
}

void PlayableDirector::Update() {
    if (!playing_)
        return;
    // The old time is kept because markers are looked for in the whole span of the step, not just
    // at its end.
    double from = time_;
    time_ += timeUpdate == TimeUpdate::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Evaluate(from, time_);
    if (playing_ && time_ >= Duration())
        End();
}

void PlayableDirector::End() {
    // Every clip has ended by the duration; what is left running is stopped all the same.
    Stop();
}

void PlayableDirector::Evaluate(double from, double to) {
    const TimelineAsset* asset = timeline;
    // playing_ is tested again for each track because a receiver or a handler may stop the
    // director in the middle of a step.
    for (std::size_t t = 0; t < asset->tracks.size() && playing_; ++t) {
        if (asset->tracks[t].kind == TrackKind::Control)
            EvaluateControl(t, from, to);
        else if (asset->tracks[t].kind == TrackKind::Activation)
            EvaluateActivation(t, to);
    }
    // Markers take a second pass, so their listeners find clips and activations already brought to
    // the new time.
    for (std::size_t t = 0; t < asset->tracks.size() && playing_; ++t)
        EvaluateMarkers(t, from, to);
}

void PlayableDirector::EvaluateControl(std::size_t track, double, double to) {
    const TimelineTrack& tr = timeline->tracks[track];
    for (std::size_t i = 0; i < tr.clips.size(); ++i) {
        const TimelineClip& clip = tr.clips[i];
        ClipState& state = clips_[track][i];
        // A finished clip stays done until the next Play, which keeps it from starting twice.
        if (state.done || to < clip.start)
            continue;
        bool startedNow = !state.started;
        if (startedNow) {
            state.started = true;
            // Receivers are looked up once, as the clip begins. A target that is missing or
            // inactive at that moment leaves the clip without receivers to its end.
            GameObject* target = Target(clip.target.empty() ? tr.name : clip.target);
            if (target && target->ActiveInHierarchy()) {
                auto found = tr.searchHierarchy ? target->GetComponentsInChildren<ITimeControl>()
                                                : target->GetComponents<ITimeControl>();
                for (ITimeControl* r : found)
                    state.receivers.emplace_back(r);
            }
            for (auto& r : state.receivers)
                if (ITimeControl* receiver = r.Get())
                    Guarded([&] { receiver->OnControlTimeStart(); });
        }
        // For a clip from 1.0 to 1.5 and a step from 0.9 to 2.0, the receivers get the start, then
        // the local time min(2.0, 1.5) - 1.0 = 0.5, then the stop.
        bool ended = to >= clip.End();
        // A clip that this step entered and left at once is still set to its end before it stops.
        if (!ended || startedNow)
            for (auto& r : state.receivers)
                if (ITimeControl* receiver = r.Get())
                    Guarded([&] { receiver->SetTime(std::min(to, clip.End()) - clip.start); });
        if (ended) {
            state.done = true;
            for (auto& r : state.receivers)
                if (ITimeControl* receiver = r.Get())
                    Guarded([&] { receiver->OnControlTimeStop(); });
            state.receivers.clear();
        }
    }
}

void PlayableDirector::EvaluateActivation(std::size_t track, double to) {
    GameObject* target = activations_[track].target.Get();
    if (!target)
        return;
    const auto& clips = timeline->tracks[track].clips;
    // The end is exclusive, so clips that touch at 2.0 keep the object active across the seam.
    // Only the step's end time is tested: a clip from 1.00 to 1.01 has no effect when a step goes
    // from 0.99 to 1.02.
    bool inside = std::any_of(clips.begin(), clips.end(),
                              [&](const TimelineClip& c) { return c.start <= to && to < c.End(); });
    // Compared at every step, so a change made elsewhere during playback is set back at the next
    // evaluation.
    if (target->ActiveSelf() != inside)
        target->SetActive(inside);
}

void PlayableDirector::EvaluateMarkers(std::size_t track, double from, double to) {
    const TimelineTrack& tr = timeline->tracks[track];
    // The span excludes its start and includes its end. A marker at 1.02 belongs to the step from
    // 1.00 to 1.02 and not to the one that follows, so it is reported once.
    std::vector<const TimelineMarker*> passed;
    for (const auto& m : tr.markers)
        if (from < m.time && m.time <= to)
            passed.push_back(&m);
    // Markers need not be stored in time order; those with equal times keep the order of the
    // track. Sorting is per track, so an earlier track's markers come first whatever their times.
    std::stable_sort(passed.begin(), passed.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (const TimelineMarker* m : passed) {
        onMarker.Invoke(m->name);
        if (GameObject* target = Target(tr.name))
            for (auto* receiver : target->GetComponents<ITimelineMarkerReceiver>())
                Guarded([&] { receiver->OnTimelineMarker(m->name, m->time); });
    }
}

void PlayableDirector::StopClips() {
    for (auto& track : clips_)
        for (auto& state : track) {
            // Only clips that began and have not ended get the stop call, so starts and stops stay
            // paired.
            if (state.started && !state.done)
                for (auto& r : state.receivers)
                    if (ITimeControl* receiver = r.Get())
                        Guarded([&] { receiver->OnControlTimeStop(); });
            state.receivers.clear();
            // Clips that never began are marked too, so nothing can start them after this.
            state.done = true;
        }
}

void PlayableDirector::EndActivations() {
    for (std::size_t t = 0; t < activations_.size(); ++t) {
        GameObject* target = activations_[t].target.Get();
        // Tracks of other kinds have an empty entry here and are skipped, as are objects that no
        // longer exist.
        if (!target || !timeline || t >= timeline->tracks.size())
            continue;
        switch (timeline->tracks[t].postPlayback) {
        case PostPlayback::Revert:
            target->SetActive(activations_[t].before);
            break;
        case PostPlayback::Active:
            target->SetActive(true);
            break;
        case PostPlayback::Inactive:
            target->SetActive(false);
            break;
        // The object keeps the state that the last evaluation gave it.
        case PostPlayback::LeaveAsIs:
            break;
        }
    }
    activations_.clear();
}

void PlayableDirector::Reflect(Reflector& r) {
    // The playback time and the clip and activation states are not passed on.
    Behaviour::Reflect(r);
    r.Field("timeline", timeline);
    r.Field("bindings", bindings);
    r.Field("playOnAwake", playOnAwake);
    r.Field("timeUpdate", timeUpdate);
    r.Field("onPlayed", onPlayed);
    r.Field("onStopped", onStopped);
    r.Field("onMarker", onMarker);
}

} // namespace Engine::Timeline
