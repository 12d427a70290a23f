/*
 * These tests fix when a tween updates and how much time each update gives it. The world steps
 * 1/64 s per frame, and a tween spends its first update at elapsed time 0, so a duration of n
 * steps ends n frames after the one in which it started. Variations on that rule follow: creation
 * late in a frame, delays, time scale, manual updates, throwing callbacks and zero duration.
 * Expected log entries name the callback and its frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Time.h"
#include "platform/tween/ValueTweens.h"
#include "support/HeadlessWorld.h"
#include "tests/platform/tween/TweenProbe.h"

namespace {

using Engine::Testing::HeadlessWorld;
using Strings = std::vector<std::string>;
using Tween::Ease;
using TweenTest::FloatProbe;
using TweenTest::FrameAt;

TEST(TweenTiming, ANewTweenFirstUpdatesInThisFramesTweenPhaseWithElapsedZero) {
    HeadlessWorld world;
    FloatProbe p;
    std::vector<float> elapsedAtUpdate;
    auto t = Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f).SetEase(Ease::Linear);
    p.Watch(t);
    t.OnUpdate([&] { elapsedAtUpdate.push_back(t.Elapsed()); });
    // The first update writes the start value and runs OnStart and OnPlay, but moves no time. The
    // 0.25 s then take 16 more frames, ending at frame 17.
    world.StepFrames(1);
    EXPECT_EQ(p.log, (Strings{"start@1", "play@1"}));
    EXPECT_EQ(elapsedAtUpdate, std::vector<float>{0.0f});
    EXPECT_EQ(p.value, 0.0f);
    world.StepFrames(1);
    EXPECT_EQ(elapsedAtUpdate.back(), 1.0f / 64.0f);
    world.StepFrames(15);
    EXPECT_EQ(p.log, (Strings{"start@1", "play@1", "step@17", "complete@17", "kill@17"}));
    EXPECT_EQ(p.value, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenTiming, ATweenMadeAfterTheTweenPhaseFirstUpdatesNextFrame) {
    HeadlessWorld world;
    FloatProbe p;
    Tween::Tween t;
    // LateUpdate comes after the tweens have updated, so a tween made here misses frame 1. It
    // still begins at elapsed 0 in frame 2 and does not catch up on the lost frame.
    auto hook = Engine::FrameHooks::Add(Engine::FramePhase::LateUpdate, [&] {
        if (Engine::Time::FrameCount() == 1) {
            t = Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f);
            p.Watch(t);
        }
    });
    world.StepFrames(1);
    EXPECT_TRUE(p.log.empty());
    world.StepFrames(1);
    EXPECT_EQ(p.log, (Strings{"start@2", "play@2"}));
    EXPECT_EQ(t.Elapsed(), 0.0f);
}

TEST(TweenTiming, OnStartAndOnPlayWaitForTheDelay) {
    HeadlessWorld world;
    FloatProbe p;
    auto t = Tween::To(p.Getter(), p.Setter(), 1.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    p.Watch(t);
    // The delay takes 16 steps, so frame 16 is still silent and frame 17 is both its end and the
    // tween's time 0.
    world.StepFrames(16);
    EXPECT_TRUE(p.log.empty());
    EXPECT_EQ(p.value, 0.0f);
    world.StepFrames(1);
    EXPECT_EQ(p.log, (Strings{"start@17", "play@17"}));
    world.StepFrames(16);
    EXPECT_EQ(p.value, 0.5f); // 16 of 32 frames
    world.StepFrames(16);
    EXPECT_EQ(p.log.back(), "kill@" + std::to_string(FrameAt(0.75)));
    EXPECT_EQ(p.value, 1.0f);
}

// All cases are read at half the duration. OutQuad gives 1 - 0.5 * 0.5 = 0.75, so 7.5 of 10;
// OutBack is already beyond its target there. For OutElastic the overshoot argument carries the
// amplitude.
TEST(TweenTiming, ValuesFollowTheEaseUnderFixedSteps) {
    struct Case {
        const char* name;
        Ease ease;
        float overshoot;
        float expectedAtHalf;
    };
    const std::vector<Case> cases = {
        {"default is OutQuad", Ease::Unset, Tween::EaseFunctions::DefaultOvershoot, 7.5f},
        {"OutBack with the default overshoot", Ease::OutBack, Tween::EaseFunctions::DefaultOvershoot,
         10.876975f},
        {"OutElastic with amplitude 2", Ease::OutElastic, 2.0f, 9.6875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessWorld world;
        FloatProbe p;
        Tween::To(p.Getter(), p.Setter(), 10.0f, 0.5f).SetEase(c.ease, c.overshoot);
        world.StepFrames(17);
        EXPECT_NEAR(p.value, c.expectedAtHalf, 1e-4f);
    }
}

TEST(TweenTiming, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    HeadlessWorld world;
    FloatProbe scaled;
    FloatProbe unscaled;
    // At time scale 0 the scaled tween stays at its start, while SetUpdate(true) lets the other
    // reach half of its 16 steps.
    Engine::Time::SetTimeScale(0.0f);
    Tween::To(scaled.Getter(), scaled.Setter(), 1.0f, 0.25f).SetEase(Ease::Linear);
    Tween::To(unscaled.Getter(), unscaled.Setter(), 1.0f, 0.25f).SetEase(Ease::Linear).SetUpdate(true);
    world.StepFrames(9);
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_EQ(unscaled.value, 0.5f);
}

TEST(TweenTiming, AManualTweenMovesOnlyThroughManualUpdate) {
    HeadlessWorld world;
    FloatProbe p;
    auto t = Tween::To(p.Getter(), p.Setter(), 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .SetUpdate(Tween::UpdateType::Manual)
                 .SetLoops(-1);
    world.StepFrames(10);
    EXPECT_EQ(p.value, 0.0f);
    // A manual tween has no separate time-0 update: the first call already moves it by the full
    // 0.25 s.
    t.ManualUpdate(0.25f, 0.0f);
    EXPECT_EQ(p.value, 0.25f);
    // The total is now 1.25 s of a one-second loop, so one loop is counted and the value is 0.25
    // again.
    t.ManualUpdate(1.0f, 0.0f); // endless: wraps into the next loop
    EXPECT_EQ(p.value, 0.25f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_TRUE(t.IsActive());
}

TEST(TweenTiming, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    HeadlessWorld world;
    FloatProbe p;
    Tween::To(p.Getter(), p.Setter(), 1.0f, 0.125f).OnUpdate([] {
        throw std::runtime_error("callback broke");
    });
    // The callback throws in each update, and the tween still gets through its 8 steps to the end
    // value.
    world.StepFrames(9);
    EXPECT_TRUE(world.Logged(Engine::LogLevel::Error, "callback broke"));
    EXPECT_EQ(p.value, 1.0f);
}

TEST(TweenTiming, AZeroDurationTweenEndsInItsFirstUpdate) {
    HeadlessWorld world;
    FloatProbe p;
    auto t = Tween::To(p.Getter(), p.Setter(), 4.0f, 0.0f);
    p.Watch(t);
    // A single update must jump to the end value and run all five callbacks in their usual order.
    world.StepFrames(1);
    EXPECT_EQ(p.value, 4.0f);
    EXPECT_EQ(p.log, (Strings{"start@1", "play@1", "step@1", "complete@1", "kill@1"}));
}

} // namespace
