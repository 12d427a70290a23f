#pragma once

#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace Engine::Timeline {

/// A stretch of a track's time.
struct TimelineClip {
    double start = 0.0;
    double duration = 1.0;
    /// The director binding it works on; empty: its track's.
    std::string target;
    double End() const { return start + duration; }
    void Reflect(Reflector& r);
};

/// A named point in a track's time.
struct TimelineMarker {
    double time = 0.0;
    std::string name;
    void Reflect(Reflector& r);
};

enum class TrackKind {
    /// Its clips drive the ITimeControl components of their target.
    Control = 0,
    /// Its target is active during its clips and inactive between them.
    Activation = 1,
    /// Only markers.
    Marker = 2,
};

/// What an activation track leaves behind when playback stops.
enum class PostPlayback {
    Revert = 0, // the target's active flag from before playback
    Active = 1,
    Inactive = 2,
    LeaveAsIs = 3,
};

struct TimelineTrack {
    /// The key of the director binding the track works on.
    std::string name;
    TrackKind kind = TrackKind::Control;
    std::vector<TimelineClip> clips;
    std::vector<TimelineMarker> markers;
    PostPlayback postPlayback = PostPlayback::Revert;
    /// Control tracks: also drive receivers below the target (active ones only).
    bool searchHierarchy = false;
    void Reflect(Reflector& r);
};

/// A timeline authored as content: tracks of clips and markers, bound to scene objects by a director.
/// Times are seconds, finite and not negative (content errors otherwise).
class TimelineAsset : public Asset {
public:
    /// The end of the last clip or marker.
    double Duration() const;

    void Reflect(Reflector& r) override;

    std::vector<TimelineTrack> tracks;
};

} // namespace Engine::Timeline
