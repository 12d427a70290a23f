/*
 * Tests the director that plays a timeline of control, activation and marker tracks against bound
 * objects. Each fixture test binds objects by track name, builds an asset from small helpers,
 * plays it and steps frames of 1/64 s. Probe components write the calls they receive into one
 * shared log, so the order across objects can be checked, while events and active flags show the
 * rest. Play already evaluates time 0, so effects at the start are expected before any frame runs.
 * The last test reads a timeline and a director from JSON and checks that bad data is refused with
 * the place named.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/timeline/ITimeControl.h"
#include "platform/timeline/ITimelineMarkerReceiver.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using namespace Engine::Timeline;

namespace {

/// Writes every call it gets into a shared log, with its name.
class Probe : public Behaviour, public ITimeControl, public ITimelineMarkerReceiver {
public:
    // Every time is kept, although the log folds repeated calls together, so tests can still count
    // the calls and check their values.
    void SetTime(double time) override {
        times.push_back(time);
        Write("time");
    }
    void OnControlTimeStart() override { Write("start"); }
    void OnControlTimeStop() override { Write("stop"); }
    void OnTimelineMarker(const std::string& name, double) override { Write("marker:" + name); }
    void Write(const std::string& what) {
        // Runs of SetTime read as one entry, so the log stays readable.
        std::string line = GetGameObject()->Name() + "." + what;
        // Only a repeat directly after the same object's entry is dropped. A line from another
        // probe in between makes the next "time" appear again, which shows how two tracks
        // interleave.
        if (what == "time" && !log->empty() && log->back() == line)
            return;
        log->push_back(line);
    }
    // Shared and not owned. It has to be set before the probe gets its first call, as Write uses
    // it without a check; MakeProbe does this.
    std::vector<std::string>* log = nullptr;
    std::vector<double> times;
};

// Without a target the clip acts on the binding named after its track; with one, on the binding of
// that name.
TimelineClip Clip(double start, double duration, std::string target = {}) {
    return TimelineClip{start, duration, std::move(target)};
}

// Leaves the other settings, such as postPlayback and searchHierarchy, at their defaults; tests
// that need them change the returned track before playing it.
TimelineTrack Track(std::string name, TrackKind kind, std::vector<TimelineClip> clips,
                    std::vector<TimelineMarker> markers = {}) {
    TimelineTrack track;
    track.name = std::move(name);
    track.kind = kind;
    track.clips = std::move(clips);
    track.markers = std::move(markers);
    return track;
}

// The time scale is global, so it is set to 1 both before and after each test; otherwise a test
// that slows or pauses time would change the frame counts of the next one.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
        Time::SetTimeScale(1.0f);
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }
    Probe* MakeProbe(const std::string& name, GameObject* parent = nullptr) {
        auto* probe = GameObject::Create(name, parent)->AddComponent<Probe>();
        probe->log = &log;
        return probe;
    }
    // The fixture keeps the asset, because the director is handed only a plain pointer to it.
    // Calling director->Play() directly replays the same asset.
    void Play(std::vector<TimelineTrack> tracks) {
        asset = std::make_unique<TimelineAsset>();
        asset->tracks = std::move(tracks);
        director->SetTimeline(asset.get());
        director->Play();
    }
    // Frames of 1/64 s: 16 frames are a quarter second.
    void Frames(int n) { world.StepFrames(n); }

    Testing::HeadlessWorld world;
    PlayableDirector* director = nullptr;
    std::unique_ptr<TimelineAsset> asset;
    std::vector<std::string> log;
};

TEST_F(DirectorTest, ControlClipsStartSetTimeAndStopTheirReceivers) {
    Probe* zoom = MakeProbe("Zoom");
    Probe* shake = MakeProbe("Shake");
    Probe* flag = MakeProbe("Flag", shake->GetGameObject());
    director->SetBinding("Camera", zoom->GetGameObject());
    director->SetBinding("Shaker", shake->GetGameObject());
    // The second clip sits on the Camera track but names Shaker, so the receiver changes at 0.5
    // within one track. This track does not search the hierarchy, so Flag, a child of Shake, hears
    // nothing from that clip.
    TimelineTrack camera = Track("Camera", TrackKind::Control, {Clip(0.25, 0.25), Clip(0.5, 0.25, "Shaker")});
    // The clip runs from 0.3 to 0.301, between frame 19 (0.297) and frame 20 (0.3125). No frame
    // falls inside it, yet its receivers must still get a full start, time and stop.
    TimelineTrack shaker = Track("Shaker", TrackKind::Control, {Clip(0.3, 0.001)});
    shaker.searchHierarchy = true;
    Play({camera, shaker});
    // The duration is the latest end of any clip: 0.5 + 0.25.
    EXPECT_DOUBLE_EQ(director->Duration(), 0.75);
    EXPECT_TRUE(log.empty());
    // The timeline needs 48 frames; the rest show that nothing follows its end.
    Frames(64);
    const std::vector<std::string> expected = {
        "Zoom.start",  "Zoom.time",  // 0.25 to just before 0.5
        "Shake.start", "Flag.start", // a clip shorter than a frame: started, set to its end, stopped
        "Shake.time",  "Flag.time",  "Shake.stop", "Flag.stop",
        "Zoom.time", // on to just before 0.5
        "Zoom.stop", // 0.5: the first clip ends and the second one, targeting Shaker, begins
        "Shake.start", "Shake.time", "Shake.stop",
    };
    EXPECT_EQ(log, expected);
    // Local times: 0 at the clip's start, one frame apart, never past the clip.
    ASSERT_EQ(zoom->times.size(), 16u);
    // Frames 16 to 31 fall in the clip, 16 calls in all. Frame 32 is already its end and brings a
    // stop instead of a time.
    EXPECT_DOUBLE_EQ(zoom->times.front(), 0.0);
    EXPECT_DOUBLE_EQ(zoom->times.back(), 15.0 / 64);
    // The receiver is given the clip's length, not the 0.0125 s that have passed since its start.
    EXPECT_NEAR(flag->times.front(), 0.001, 1e-9);
    EXPECT_FALSE(director->IsPlaying());
}

TEST_F(DirectorTest, ActivationTracksShowTheirTargetDuringClips) {
    struct Case {
        PostPlayback post;
        bool activeBefore, activeAfter;
    };
    // LeaveAsIs and Inactive end the same way here, since the object is already inactive when
    // playback ends. Revert restores the state from before Play, so it is tried with both.
    const Case cases[] = {
        {PostPlayback::Revert, true, true},     {PostPlayback::Revert, false, false},
        {PostPlayback::Active, false, true},    {PostPlayback::Inactive, true, false},
        {PostPlayback::LeaveAsIs, true, false}, // the last evaluation (after its clip) left it inactive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.post));
        auto* cat = GameObject::Create("Cat");
        cat->SetActive(c.activeBefore);
        director->SetBinding("Cat", cat);
        TimelineTrack track = Track("Cat", TrackKind::Activation, {Clip(0.25, 0.25)});
        track.postPlayback = c.post;
        // A marker at 1.0 makes the timeline outlast the clip, which ends at 0.5. That separates
        // the effect of leaving the clip from the effect of the timeline ending.
        TimelineTrack tail = Track("Nothing", TrackKind::Marker, {}, {TimelineMarker{1.0, "end"}});
        Play({track, tail});
        // Hidden by Play itself, whatever its state before, because time 0 lies outside the clip.
        EXPECT_FALSE(cat->ActiveSelf());
        Frames(16);
        EXPECT_TRUE(cat->ActiveSelf());
        // Frame 31 is the last one inside the clip. The end is exclusive, so the next frame, at
        // exactly 0.5, hides the object again.
        Frames(15);
        EXPECT_TRUE(cat->ActiveSelf());
        Frames(1);
        EXPECT_FALSE(cat->ActiveSelf());
        EXPECT_TRUE(director->IsPlaying());
        // Passes frame 64, where playback ends and the post-playback setting is applied.
        Frames(40);
        EXPECT_FALSE(director->IsPlaying());
        EXPECT_EQ(cat->ActiveSelf(), c.activeAfter);
    }
}

TEST_F(DirectorTest, MarkersAreReportedOnceWhenPassed) {
    Probe* cue = MakeProbe("Cue");
    director->SetBinding("Cue", cue->GetGameObject());
    std::vector<std::string> heard;
    auto sub = director->onMarker.AddListener([&](const std::string& name) { heard.push_back(name); });
    int stopped = 0;
    auto stopSub = director->onStopped.AddListener([&] { ++stopped; });
    // The markers are deliberately out of order; they must be reported by time, not by their place
    // in the list.
    TimelineTrack track = Track("Cue", TrackKind::Marker, {}, {{0.5, "half"}, {0.0, "begin"}, {1.0, "end"}});
    Play({track});
    // The marker at 0 is reported by Play itself, before any frame.
    EXPECT_EQ(heard, std::vector<std::string>{"begin"});
    Frames(32);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "half"}));
    // Runs past the end: the marker at the very end must still be heard, and neither it nor the
    // stop may be reported twice.
    Frames(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "half", "end"}));
    EXPECT_EQ(log, (std::vector<std::string>{"Cue.marker:begin", "Cue.marker:half", "Cue.marker:end"}));
    EXPECT_EQ(stopped, 1);
    // With no clips, the last marker sets the length.
    EXPECT_DOUBLE_EQ(director->Duration(), 1.0);
}

TEST_F(DirectorTest, StoppingMidwayStopsActiveClipsAndStartsNoMore) {
    Probe* zoom = MakeProbe("Zoom");
    auto* cat = GameObject::Create("Cat");
    director->SetBinding("Camera", zoom->GetGameObject());
    director->SetBinding("Cat", cat);
    int stopped = 0;
    auto stopSub = director->onStopped.AddListener([&] { ++stopped; });
    // The gap from 1 to 2 and the second clip give the director something left to start, which
    // Stop must prevent.
    Play({Track("Camera", TrackKind::Control, {Clip(0, 1), Clip(2, 1)}),
          Track("Cat", TrackKind::Activation, {Clip(0, 3)})});
    Frames(10);
    EXPECT_TRUE(director->IsPlaying());
    director->Stop();
    EXPECT_EQ(log, (std::vector<std::string>{"Zoom.start", "Zoom.time", "Zoom.stop"}));
    EXPECT_TRUE(cat->ActiveSelf()); // reverted
    // The whole timeline lasts 192 frames, so the second clip would have begun and ended by now.
    Frames(300);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(stopped, 1);
    director->Stop(); // stopping again does nothing
    EXPECT_EQ(stopped, 1);

    // Disabling the director stops it too; playing again starts over.
    log.clear();
    // No frame runs before the director is disabled, so the start and the first time come from
    // Play and the stop from SetEnabled.
    director->Play();
    director->SetEnabled(false);
    EXPECT_EQ(log, (std::vector<std::string>{"Zoom.start", "Zoom.time", "Zoom.stop"}));
    EXPECT_EQ(stopped, 2);
}

TEST_F(DirectorTest, PlaybackFollowsScaledTimeUnlessUnscaled) {
    struct Case {
        float scale;
        PlayableDirector::TimeUpdate update;
        int framesToEnd; // frames of 1/64 s until a 0.5 s timeline ends
    };
    // A 0.5 s timeline takes 32 frames at normal speed; half speed doubles that and double speed
    // halves it. Unscaled playback needs 32 at any scale.
    const Case cases[] = {
        {1.0f, PlayableDirector::TimeUpdate::Scaled, 32},
        {0.5f, PlayableDirector::TimeUpdate::Scaled, 64},
        {2.0f, PlayableDirector::TimeUpdate::Scaled, 16},
        {0.5f, PlayableDirector::TimeUpdate::Unscaled, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        director->timeUpdate = c.update;
        Play({Track("Marks", TrackKind::Marker, {}, {{0.5, "end"}})});
        // Stopping one frame short pins the exact frame of the end, not just that it comes
        // sometime.
        Frames(c.framesToEnd - 1);
        EXPECT_TRUE(director->IsPlaying());
        Frames(1);
        EXPECT_FALSE(director->IsPlaying());
    }
    // Paused game time holds a scaled timeline where it is.
    Time::SetTimeScale(0.0f);
    director->timeUpdate = PlayableDirector::TimeUpdate::Scaled;
    Play({Track("Marks", TrackKind::Marker, {}, {{0.5, "end"}})});
    Frames(100);
    EXPECT_TRUE(director->IsPlaying());
    // An exact comparison is right here, as adding zero time must leave the start value untouched.
    EXPECT_EQ(director->Time(), 0.0);
}

TEST(TimelineContentTest, TimelinesAndDirectorsLoadFromContent) {
    Testing::HeadlessWorld world;
    auto* asset =
        dynamic_cast<TimelineAsset*>(Assets::AddFromJson("Timelines/Zoom", R"({"$type": "TimelineAsset",
        "tracks": [{"name": "Camera", "kind": 0, "clips": [{"start": 0.5, "duration": 1.5}]},
                   {"name": "Lamp", "kind": 1, "clips": [{"start": 0, "duration": 1}], "postPlayback": 3},
                   {"name": "Cues", "kind": 2, "markers": [{"time": 2.5, "name": "done"}]}]})"));
    ASSERT_TRUE(asset);
    // The marker at 2.5 outlasts the clips, which end at 0.5 + 1.5 = 2 and at 1.
    EXPECT_DOUBLE_EQ(asset->Duration(), 2.5);
    // The scene names the timeline by its path, so the asset is added first. Only Lamp is bound;
    // the other tracks have no binding, and the director is still expected to play.
    ASSERT_TRUE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"name": "Lamp", "active": false},
        {"name": "Cutscene", "components": [{"$type": "PlayableDirector", "timeline": {"asset": "Timelines/Zoom"},
            "playOnAwake": true, "bindings": {"Lamp": {"ref": "Lamp"}}}]}]})"));
    // Nothing calls Play here; playOnAwake has to start it by this frame.
    world.StepFrames(1);
    auto* director = FindObjectOfType<PlayableDirector>();
    ASSERT_TRUE(director);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->Duration(), 2.5);

    struct Case {
        const char* tracks;
        const char* field;
    };
    // Each error must name the path of the faulty value, so that an author can find it in a large
    // file. For the clip with the field "begin", the path expected is that of the clip.
    const Case cases[] = {
        {R"([{"name": "A", "clips": [{"start": -1, "duration": 1}]}])", "tracks[0].clips[0].start"},
        {R"([{"name": "A", "clips": [{"start": 0, "duration": 0}]}])", "tracks[0].clips[0].duration"},
        {R"([{"name": "A", "kind": 7}])", "tracks[0].kind"},
        {R"([{"name": "A", "markers": [{"time": -0.5, "name": "x"}]}])", "tracks[0].markers[0].time"},
        {R"([{"name": "A", "clips": [{"begin": 0}]}])", "tracks[0].clips[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tracks);
        std::string json = std::string(R"({"$type": "TimelineAsset", "tracks": )") + c.tracks + "}";
        try {
            Assets::ReadDetached("Timelines/Bad", json);
            // Reached only when the bad data was accepted without an exception.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

} // namespace
