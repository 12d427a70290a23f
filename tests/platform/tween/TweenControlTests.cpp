/*
 * These tests cover what a caller can do to a tween or sequence after making it: kill, complete,
 * pause, restart, retarget, loop, or keep using a handle whose tween is gone. A FloatProbe
 * supplies the animated value and logs callbacks with the frame they ran in, so one comparison of
 * its log checks which callbacks ran, their order and their timing. Calls made between StepFrames
 * carry the number of the last frame stepped. Times are multiples of 1/64 s, which floats hold
 * exactly, so linear values can be compared without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweens.h"
#include "support/HeadlessWorld.h"
#include "tests/platform/tween/TweenProbe.h"

namespace {

using Engine::Testing::HeadlessWorld;
using Strings = std::vector<std::string>;
using Tween::Ease;
using TweenTest::FloatProbe;

// Killing leaves the value at 0.5, while completing jumps it to 1. Only Complete(true) also runs
// what the jump passes over: the callback inserted at 0.375 s and the step callback. The
// completion and kill callbacks run in both forms of Complete, since a completed sequence is
// killed by default.
TEST(TweenControl, KillVersusCompleteVersusCompleteWithCallbacks) {
    struct Case {
        const char* name;
        std::function<void(Tween::Sequence&)> action;
        float value;
        Strings log;
    };
    // A sequence of a 0..1 tween over 0.5 s with a callback at 0.375 s, stopped at 0.25 s.
    const std::vector<Case> cases = {
        {"kill where it stands", [](Tween::Sequence& s) { s.Kill(); }, 0.5f, {"kill@17"}},
        {"kill after completing", [](Tween::Sequence& s) { s.Kill(true); }, 1.0f, {"complete@17", "kill@17"}},
        {"complete without callbacks",
         [](Tween::Sequence& s) { s.Complete(); },
         1.0f,
         {"complete@17", "kill@17"}},
        {"complete with callbacks",
         [](Tween::Sequence& s) { s.Complete(true); },
         1.0f,
         {"inserted@17", "step@17", "complete@17", "kill@17"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessWorld world;
        FloatProbe p;
        auto seq = Tween::Sequence::Create()
                       .Append(Tween::To(p.Getter(), p.Setter(), 1.0f, 0.5f).SetEase(Ease::Linear))
                       .InsertCallback(0.375f, p.Record("inserted"));
        seq.OnStepComplete(p.Record("step")).OnComplete(p.Record("complete")).OnKill(p.Record("kill"));
        // Frame 17 is 0.25 s, half of the tween and before the inserted callback's time.
        world.StepFrames(17);
        c.action(seq);
        EXPECT_EQ(p.value, c.value);
        EXPECT_EQ(p.log, c.log);
        EXPECT_FALSE(seq.IsActive());
        // Passes frames 25 and 33, where the inserted callback and the natural end would have
        // come.
        world.StepFrames(40);
        EXPECT_EQ(p.log, c.log); // nothing more once it is gone
    }
}

TEST(TweenControl, PausedTweensHoldAndPlayResumesWithOnPlay) {
    HeadlessWorld world;
    FloatProbe p;
    auto t = Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f).SetEase(Ease::Linear);
    p.Watch(t);
    // Four steps of 16 have passed, so the value is 0.25 and must hold through the pause.
    world.StepFrames(5);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    world.StepFrames(10);
    EXPECT_EQ(p.value, 0.25f);
    // Play does not run OnPlay on the spot: the log shows it at frame 16, the next one stepped,
    // and not at 15. OnStart is not repeated. The 12 steps still owed then end the tween at frame
    // 27.
    t.Play();
    world.StepFrames(12);
    EXPECT_EQ(p.log, (Strings{"start@1", "play@1", "play@16", "step@27", "complete@27", "kill@27"}));
}

TEST(TweenControl, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
    HeadlessWorld world;
    FloatProbe p;
    auto t = Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f)
                 .SetEase(Ease::Linear)
                 .SetDelay(0.125f)
                 .SetAutoKill(false);
    p.Watch(t);
    // The tween ends at frame 25: one frame at time 0, 8 of delay and 16 of movement. With
    // auto-kill off it then rests as active and complete but not playing.
    world.StepFrames(30);
    EXPECT_EQ(p.value, 1.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    p.log.clear();
    t.Restart();
    // Restart rewinds the value at once, before another frame runs.
    EXPECT_EQ(p.value, 0.0f);
    world.StepFrames(9); // time-0 update, then 8 frames of delay
    EXPECT_EQ(p.log, (Strings{"play@39"}));
    // Frame 39 ends the repeated delay and 16 more steps end the run at 55. OnStart does not come
    // again after a restart.
    world.StepFrames(16);
    EXPECT_EQ(p.log, (Strings{"play@39", "step@55", "complete@55"}));
}

TEST(TweenControl, ATweenRestartedFromItsOwnCompletionPlaysAgain) {
    HeadlessWorld world;
    FloatProbe p;
    int completions = 0;
    auto t = Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f).SetEase(Ease::Linear).SetAutoKill(false);
    // Kept and restarted from its end, as a follower chains one walk after the next.
    t.OnComplete([&] {
        // The first two completions restart the tween and the third lets it rest. The restart
        // happens while the tween is still finishing, so finishing must not overwrite the playing
        // state set here.
        if (++completions < 3)
            t.Restart();
    });
    world.StepFrames(20);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t.IsPlaying()) << "the restart from the completion holds";
    // Sixty frames in all leave room for three runs of 16 steps and their starting frames.
    world.StepFrames(40);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(p.value, 1.0f);
}

// With the value moved to 5 by hand, a snapped change runs from 5 to 10 and is at 7.5 halfway.
// Without snapping the run starts from the 0 captured at the first start, so halfway is 5.
TEST(TweenControl, ChangeEndValueFromTheCurrentValueThenRestart) {
    struct Case {
        const char* name;
        bool snap;
        float expectedMid;
    };
    const std::vector<Case> cases = {
        {"snapped: from where it is now", true, 7.5f},
        {"not snapped: from its first start", false, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessWorld world;
        FloatProbe p;
        // Made once, paused and kept, like a reusable move tween.
        auto t =
            Tween::To(p.Getter(), p.Setter(), 0.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
        world.StepFrames(3);
        t.Play();
        // Longer than the 65 frames of the first run, so the tween is finished but kept when it is
        // retargeted.
        world.StepFrames(70);
        p.value = 5.0f;
        t.ChangeEndValue(10.0f, 0.25f, c.snap).Restart();
        // One frame at time 0 and 8 of the 16 steps of the new 0.25 s duration.
        world.StepFrames(9);
        EXPECT_EQ(p.value, c.expectedMid);
        world.StepFrames(8);
        EXPECT_EQ(p.value, 10.0f);
        EXPECT_EQ(t.Duration(), 0.25f);
        EXPECT_TRUE(t.IsActive());
    }
}

// Yoyo ends its second loop back at 0 and stays there once dead, so its third sample is still 0.
// Incremental starts each loop where the last one ended, giving 1, 2, 3. The endless tween counts
// steps like the others but never completes.
TEST(TweenControl, Loops) {
    struct Case {
        const char* name;
        int loops;
        Tween::LoopType type;
        std::vector<float> atLoopEnds; // value after 16, 32, 48 frames past the first update
        int steps;
    };
    const std::vector<Case> cases = {
        // At a loop boundary a restarting tween already shows the next loop's start.
        {"restart", 3, Tween::LoopType::Restart, {0.0f, 0.0f, 1.0f}, 3},
        {"yoyo", 2, Tween::LoopType::Yoyo, {1.0f, 0.0f, 0.0f}, 2},
        {"incremental", 3, Tween::LoopType::Incremental, {1.0f, 2.0f, 3.0f}, 3},
        {"endless", -1, Tween::LoopType::Restart, {0.0f, 0.0f, 0.0f}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessWorld world;
        FloatProbe p;
        int steps = 0;
        auto t =
            Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        t.OnStepComplete([&] { ++steps; });
        // Takes the time-0 update on its own, so that each group of 16 frames below ends exactly
        // on a loop boundary.
        world.StepFrames(1);
        std::vector<float> seen;
        for (int i = 0; i < 3; ++i) {
            world.StepFrames(16);
            seen.push_back(p.value);
        }
        EXPECT_EQ(seen, c.atLoopEnds);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(t.IsActive(), c.loops < 0);
    }
}

TEST(TweenControl, MidLoopValuesOfYoyoAndTheLoopQueries) {
    HeadlessWorld world;
    FloatProbe p;
    auto t = Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f)
                 .SetEase(Ease::Linear)
                 .SetLoops(4, Tween::LoopType::Yoyo);
    EXPECT_EQ(t.Duration(), 1.0f);
    EXPECT_EQ(t.Duration(false), 0.25f);
    // Twenty steps are 0.3125 s: one full loop of 0.25 s and 0.0625 s of the second. That is a
    // quarter of the way back, so the value is 1 - 0.25. Passing false to Duration or Elapsed asks
    // about a single loop instead of all of them.
    world.StepFrames(1 + 16 + 4);
    EXPECT_EQ(p.value, 0.75f); // on the way back
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_EQ(t.Elapsed(), 0.3125f);
    EXPECT_EQ(t.Elapsed(false), 0.0625f);
    EXPECT_EQ(Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f).SetLoops(-1).Duration(),
              std::numeric_limits<float>::infinity());
}

TEST(TweenControl, ADeadHandleDoesNothing) {
    HeadlessWorld world;
    FloatProbe p;
    auto killed = Tween::To(p.Getter(), p.Setter(), 1.0f, 1.0f);
    killed.Kill();
    // An empty handle and one whose tween was killed must behave alike: every call is accepted and
    // ignored, chains keep working, and times read as 0.
    for (Tween::Tween h : {Tween::Tween(), killed}) {
        EXPECT_FALSE(h.IsActive());
        EXPECT_FALSE(h.IsPlaying());
        h.SetEase(Ease::OutBack).SetDelay(1).SetLoops(3).OnComplete(p.Record("never")).Play().Pause();
        h.Complete(true);
        h.Kill(true);
        h.Restart();
        h.ChangeEndValue(3.0f, 1.0f, true);
        h.ManualUpdate(1.0f, 1.0f);
        EXPECT_EQ(h.Elapsed(), 0.0f);
        EXPECT_EQ(h.Duration(), 0.0f);
    }
    auto seq = Tween::Sequence::Create();
    seq.Kill();
    // Appending must not revive a killed sequence; the 80 frames go past the 1 s at which the
    // callback would be due.
    seq.Append(Tween::To(p.Getter(), p.Setter(), 1.0f, 1.0f)).AppendCallback(p.Record("never"));
    world.StepFrames(80);
    EXPECT_TRUE(p.log.empty());
}

TEST(TweenControl, WorldTeardownDropsLiveTweensWithoutCallbacks) {
    // The probe is declared outside the world's block because the tween's getter and setter point
    // into it, and because it is inspected once the world is gone.
    FloatProbe p;
    Tween::Tween t;
    {
        HeadlessWorld world;
        t = Tween::To(p.Getter(), p.Setter(), 1.0f, 1.0f);
        p.Watch(t);
        world.StepFrames(2);
        p.log.clear();
    }
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(p.log.empty());
    // The count is shared by all worlds, so a tween left over here would carry on into the next
    // test.
    EXPECT_EQ(Tween::TweenManager::ActiveCount(), 0u);
}

TEST(TweenControl, CompletingFromItsOwnUpdateCallbackCompletesOnce) {
    HeadlessWorld world;
    FloatProbe p;
    Tween::Tween t = Tween::To(p.Getter(), p.Setter(), 2.0f, 1.0f);
    int updates = 0;
    // Completing jumps to the end, which runs this callback again from inside itself. The nested
    // Complete must then do nothing, or the two would call each other without end.
    t.OnUpdate([&] {
         ++updates;
         t.Complete(true);
     }).OnComplete(p.Record("complete"));
    world.StepFrames(3);
    EXPECT_EQ(p.value, 2.0f);
    EXPECT_EQ(p.log, Strings{"complete@1"});
    EXPECT_EQ(updates, 2); // the time-0 update, then the one of the jump to the end
}

} // namespace
