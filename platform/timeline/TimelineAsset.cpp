/*
 * Reads and writes timeline content field by field and checks it while reading. Each Reflect
 * passes its fields to the Reflector first and then tests the values just read; a bad one has its
 * field name pushed on the context's path before Fail is called. The asset stores no length:
 * Duration works it out from the tracks on each call.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine::Timeline {

ENGINE_REGISTER(TimelineAsset);

namespace {

// Writing skips the check. NaN and infinity fail as negative numbers do, and `positive` also
// refuses 0.
void CheckTime(Reflector& r, const char* field, double value, bool positive = false) {
    if (!r.IsReading() || (std::isfinite(value) && value >= 0.0 && (!positive || value > 0.0)))
        return;
    r.Context().fieldPath.push_back(field);
    r.Context().Fail(positive ? "a time span here is a finite number of seconds above 0"
                              : "a time here is a finite number of seconds, 0 or more");
}

} // namespace

void TimelineClip::Reflect(Reflector& r) {
    r.Field("start", start);
    r.Field("duration", duration);
    r.Field("target", target);
    CheckTime(r, "start", start);
    CheckTime(r, "duration", duration, true);
}

void TimelineMarker::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("name", name);
    CheckTime(r, "time", time);
}

void TimelineTrack::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("kind", kind);
    r.Field("clips", clips);
    r.Field("markers", markers);
    r.Field("postPlayback", postPlayback);
    r.Field("searchHierarchy", searchHierarchy);
    // The number read may match no enumerator, so it is checked here; a new TrackKind needs this
    // limit raised.
    if (r.IsReading() && (static_cast<int>(kind) < 0 || static_cast<int>(kind) > 2)) {
        r.Context().fieldPath.push_back("kind");
        r.Context().Fail("a track's kind is 0 (control), 1 (activation) or 2 (markers)");
    }
    if (r.IsReading() && (static_cast<int>(postPlayback) < 0 || static_cast<int>(postPlayback) > 3)) {
        r.Context().fieldPath.push_back("postPlayback");
        r.Context().Fail("postPlayback is 0 (revert), 1 (active), 2 (inactive) or 3 (leave as is)");
    }
}

// Takes the latest end over all tracks, whatever their kind: a clip at 2 lasting 3 and a marker at
// 6 give 6.
double TimelineAsset::Duration() const {
    double end = 0.0;
    for (const auto& track : tracks) {
        for (const auto& clip : track.clips)
            end = std::max(end, clip.End());
        for (const auto& marker : track.markers)
            end = std::max(end, marker.time);
    }
    return end;
}

void TimelineAsset::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("tracks", tracks);
}

} // namespace Engine::Timeline
