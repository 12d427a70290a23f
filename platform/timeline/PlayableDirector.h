#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerializableDictionary.h"

namespace Engine {
class GameObject;
}

namespace Engine::Timeline {

class ITimeControl;
class TimelineAsset;

/// Plays a timeline asset against scene objects: `bindings` maps each track's name (or a clip's target)
/// to an object. While playing, every frame's Update advances the time (scaled frame time, or unscaled)
/// and evaluates the tracks:
/// - a control clip starts its target's ITimeControl components (on the target, and below it for a
///   track that searches the hierarchy; only those active then) when playback reaches its start, calls
///   SetTime with the clip's local time on every evaluation while it is active (once at its start, then
///   each frame), and stops them when playback passes its end or the director stops; a clip that one frame
///   steps over entirely is still started, set to its end and stopped;
/// - an activation track sets its target active inside its clips and inactive between them, and leaves
///   it as its post-playback setting says when playback stops;
/// - a marker is reported (onMarker, and the ITimelineMarkerReceiver components of its track's target)
///   once when playback passes its time.
/// Playback ends by itself at the timeline's duration, after that evaluation.
class PlayableDirector : public Behaviour {
public:
    enum class TimeUpdate { Scaled = 0, Unscaled = 1 };

    /// Starts from the beginning (a running playback stops first); the first evaluation is at once.
    void Play();
    /// Stops midway: active clips stop, activation tracks leave their targets as set; onStopped.
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// Seconds since playback started.
    double Time() const { return time_; }
    /// The timeline's length in seconds (0 without one).
    double Duration() const;
    const TimelineAsset* Timeline() const { return timeline; }
    void SetTimeline(const TimelineAsset* asset);
    void SetBinding(const std::string& key, GameObject* object);

    void Reflect(Reflector& r) override;

    const TimelineAsset* timeline = nullptr;
    SerializableDictionary<std::string, Ref<GameObject>> bindings;
    /// Plays when the director starts (its first frame), once every object of its scene is awake.
    bool playOnAwake = false;
    TimeUpdate timeUpdate = TimeUpdate::Scaled;

    Event<> onPlayed;
    Event<> onStopped;
    Event<const std::string&> onMarker;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    struct ClipState {
        bool started = false;
        bool done = false;
        std::vector<Ref<ITimeControl>> receivers;
    };
    struct ActivationState {
        Ref<GameObject> target;
        bool before = false;
    };
    GameObject* Target(const std::string& key) const;
    void Evaluate(double from, double to);
    void EvaluateControl(std::size_t track, double from, double to);
    void EvaluateActivation(std::size_t track, double to);
    void EvaluateMarkers(std::size_t track, double from, double to);
    void StopClips();
    void EndActivations();
    void End();

    bool playing_ = false;
    double time_ = 0.0;
    std::vector<std::vector<ClipState>> clips_; // per track, per clip
    std::vector<ActivationState> activations_;  // per track
};

} // namespace Engine::Timeline
