/*
 * Checks a timer that is polled once per frame. Set gives it a target and switches it on, and
 * OnTime(false) adds the frame's scaled delta and reports whether the target was reached,
 * switching the timer off when it was. Clear starts the next period and Stop ends the current one.
 * The first group of tests drives the global engine clock, while the value tests write the fields
 * directly.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Helper/Timer.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"

using Brasko::Helper::Timer;

namespace {

// The engine clock is global, so it is reset before and after each test to keep a delta or time
// scale from leaking into the next one.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::Reset(); }
    void TearDown() override { Engine::Time::Reset(); }
    static void Frame(float delta) { Engine::Time::BeginFrame(delta); }
};

} // namespace

TEST_F(TimerTest, FiresOnceOnTheFrameTheTargetIsFirstReached) {
    Timer timer;
    timer.Set(0.5f);
    int firedAt = -1;
    int fireCount = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Frame(1.0f / 60.0f);
        if (timer.OnTime(false)) {
            ++fireCount;
            if (firedAt < 0)
                firedAt = frame;
        }
    }
    // 30 steps of 1/60 in single precision land a hair under 0.5, so the 31st frame is the first to reach it.
    float sum = 0.0f;
    int expected = 0;
    while (sum < 0.5f) {
        sum += 1.0f / 60.0f;
        ++expected;
    }
    EXPECT_EQ(firedAt, expected);
    // Firing switched the timer off, so the remaining frames of the loop must not fire again.
    EXPECT_EQ(fireCount, 1);
    EXPECT_FALSE(timer.IsEnabled);
}

TEST_F(TimerTest, RepeatCarriesTheOvershootIntoTheNextPeriod) {
    Timer timer;
    timer.Set(0.5f);
    Frame(0.52f);
    ASSERT_TRUE(timer.OnTime(false));
    EXPECT_FLOAT_EQ(timer.Time, 0.52f);
    // Clear(true) subtracts one period instead of zeroing the time: 0.52 - 0.5 leaves 0.02. It
    // also switches the timer back on, since firing had switched it off.
    timer.Clear(true);
    EXPECT_NEAR(timer.Time, 0.02f, 1e-6f);
    EXPECT_TRUE(timer.IsEnabled);
    EXPECT_FLOAT_EQ(timer.TargetTime, 0.5f);

    timer.Clear(false);
    EXPECT_EQ(timer.Time, 0.0f);
}

TEST_F(TimerTest, FrameTimeFollowsTheTimeScale) {
    Engine::Time::SetTimeScale(0.5f);
    Timer timer;
    timer.Set(1.0f);
    Frame(1.0f);
    EXPECT_FALSE(timer.OnTime(false));
    // A delta of 1.0 at time scale 0.5 adds 0.5.
    EXPECT_FLOAT_EQ(timer.Time, 0.5f);
}

TEST_F(TimerTest, SkipCountOnlyTestsWhetherTheTimerIsDue) {
    // Gives the frame a delta, so that a timer advancing by mistake would show it.
    Frame(0.25f);
    Timer due;
    due.Set(1.0f);
    due.Time = 1.0f;
    EXPECT_TRUE(due.OnTime(true));
    EXPECT_EQ(due.Time, 1.0f);

    Timer pending;
    pending.Set(1.0f);
    // Ten advances of 0.25 would add up to 2.5 and pass the target of 1.0.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(pending.OnTime(true));
    EXPECT_EQ(pending.Time, 0.0f);
}

TEST_F(TimerTest, DisabledTimerNeitherAdvancesNorFires) {
    Timer timer;
    // The timer was never Set and so is off. With a target of 0 it would be due at once if it were
    // on.
    timer.TargetTime = 0.0f;
    Frame(1.0f);
    EXPECT_FALSE(timer.OnTime(false));
    EXPECT_EQ(timer.Time, 0.0f);
}

TEST_F(TimerTest, StopKeepsOrClearsTheElapsedTime) {
    Timer timer;
    timer.Set(1.0f);
    Frame(0.25f);
    timer.OnTime(false);
    timer.Stop(false);
    EXPECT_FALSE(timer.IsEnabled);
    EXPECT_FLOAT_EQ(timer.Time, 0.25f);

    // Raising the flag resumes from the kept 0.25. The next call falls in the same frame and adds
    // that frame's delta again, giving 0.5, which is why OnTime(false) belongs in a frame only
    // once.
    timer.IsEnabled = true;
    timer.OnTime(false);
    EXPECT_FLOAT_EQ(timer.Time, 0.5f);

    timer.Stop(true);
    EXPECT_EQ(timer.Time, 0.0f);
    EXPECT_FALSE(timer.IsEnabled);
}

TEST_F(TimerTest, AddTargetTimeExtendsTheRunningPeriod) {
    Timer timer;
    timer.Set(0.5f);
    timer.AddTargetTime(0.25f);
    EXPECT_FLOAT_EQ(timer.TargetTime, 0.75f);
    Frame(0.5f);
    EXPECT_FALSE(timer.OnTime(false));
}

TEST(TimerValues, TimeLeftAndProgressStayInRange) {
    struct Case {
        float time, target, left, progress;
    };
    // The time left stays between 0 and the target, so -1 of 2 leaves 2 and not 3. A target of 0
    // or less counts as complete, with progress 1, which avoids dividing 0 by 0.
    const Case cases[] = {
        {0.0f, 2.0f, 2.0f, 0.0f},  {0.5f, 2.0f, 1.5f, 0.25f},  {3.0f, 2.0f, 0.0f, 1.0f},
        {-1.0f, 2.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f},   {5.0f, 0.0f, 0.0f, 1.0f},
        {0.0f, -1.0f, 0.0f, 1.0f}, {-3.0f, -1.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Timer timer;
        timer.Time = c.time;
        timer.TargetTime = c.target;
        EXPECT_FLOAT_EQ(timer.TimeLeft(), c.left) << c.time << " / " << c.target;
        EXPECT_FLOAT_EQ(timer.Progress(), c.progress) << c.time << " / " << c.target;
    }
}

TEST(TimerValues, GetMinSecTimeTruncatesAndPadsTheTimeLeft) {
    struct Case {
        float time, target;
        const char* text;
    };
    // Fractions of a second are cut: 75.9 gives 01:15, and 59.99 gives 00:59. Minutes do not wrap
    // into hours, so 6000 seconds read 100:00.
    const Case cases[] = {
        {0.0f, 75.9f, "01:15"}, {0.01f, 60.0f, "00:59"},   {0.0f, 0.0f, "00:00"},
        {5.0f, 3.0f, "00:00"},  {0.0f, 6000.0f, "100:00"}, {0.0f, 9.5f, "00:09"},
    };
    for (const Case& c : cases) {
        Timer timer;
        timer.Time = c.time;
        timer.TargetTime = c.target;
        EXPECT_EQ(timer.GetMinSecTime(), c.text) << c.time << " / " << c.target;
    }
}

TEST(TimerValues, SceneDataSetsTheThreeValues) {
    Timer timer;
    Engine::RecordFromJson(timer,
                           Engine::Json::parse(R"({"IsEnabled": true, "Time": 0.25, "TargetTime": 2})"));
    EXPECT_TRUE(timer.IsEnabled);
    EXPECT_EQ(timer.Time, 0.25f);
    EXPECT_EQ(timer.TargetTime, 2.0f);
    // Writing the record back must produce the same three keys, so saved data can be read again.
    const Engine::Json written = Engine::RecordToJson(timer);
    EXPECT_EQ(written, Engine::Json::parse(R"({"IsEnabled": true, "Time": 0.25, "TargetTime": 2.0})"));
}
