/*
 * Checks the task type and its scheduler: when coroutines start, suspend and resume, how faults
 * travel, and what a reset does to pending frames. Coroutines record text with the current frame
 * number, and the tests compare it with the exact frame or phase expected. The FrameDriver sets
 * the frame count to zero and steps 1/64 s at a time, so the timings are exact. It also collects
 * error lines, which shows whether a fault reached an awaiter or the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/tasks/Awaiters.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "tests/platform/tasks/FrameDriver.h"

namespace {

using Engine::FramePhase;
using Engine::Time;
using Tasks::Task;
using TasksTest::FrameDriver;

// Calls `wait` inside the coroutine, so the wait begins at the await and not when the test table
// is built. The frame number is read after resuming; a wait that never suspends gives "after@0".
Task<void> RecordAround(std::vector<std::string>& log, std::function<Tasks::WaitAwaiter()> wait) {
    log.push_back("before");
    co_await wait();
    log.push_back("after@" + std::to_string(Time::FrameCount()));
}

TEST(Task, RunsSynchronouslyUntilItsFirstSuspension) {
    FrameDriver driver;
    std::vector<std::string> log;
    auto task = RecordAround(log, [] { return Tasks::NextFrame(); });
    // No frame has been stepped yet, so the first line was written inside the call itself.
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_FALSE(task.IsCompleted());
    driver.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after@1"}));
    EXPECT_TRUE(task.IsSucceeded());
}

Task<int> Immediate(int v) {
    co_return v;
}

Task<int> AwaitImmediate(std::vector<std::string>& log) {
    // The inner task has already finished, so its 20 is taken at once and the outer task returns
    // 21 without a frame being stepped.
    int v = co_await Immediate(20);
    log.push_back("resumed in the same call");
    co_return v + 1;
}

TEST(Task, AwaitingAFinishedTaskNeverSuspends) {
    FrameDriver driver;
    std::vector<std::string> log;
    auto task = AwaitImmediate(log);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 21);
    EXPECT_EQ(log.size(), 1u);
}

struct WaitCase {
    const char* name;
    std::function<Tasks::WaitAwaiter()> wait;
    float timeScale;
    std::string expected; // "after@N", or "sync" for a wait that never suspends
};

// A delay ends in the first frame where enough time has passed: 250 ms is 16 steps, and 1 ms is
// less than one step but still takes a frame. At half speed each frame adds 1/128 s of scaled
// time, so 0.5 s takes 64 frames. The step is a power of two, so the sums carry no rounding error.
TEST(Task, FrameAndTimeWaitsResumeInTheExpectedFrameUnderFixedSteps) {
    // Step 1/64 s: 0.5 s is exactly 32 frames.
    const std::vector<WaitCase> cases = {
        {"NextFrame", [] { return Tasks::NextFrame(); }, 1.0f, "after@1"},
        {"Frames(3)", [] { return Tasks::Frames(3); }, 1.0f, "after@3"},
        {"Frames(0)", [] { return Tasks::Frames(0); }, 1.0f, "sync"},
        {"Delay(0.5)", [] { return Tasks::Delay(0.5); }, 1.0f, "after@32"},
        {"Delay(0) ends in a later frame", [] { return Tasks::Delay(0.0); }, 1.0f, "after@1"},
        {"Delay scaled at half speed", [] { return Tasks::Delay(0.5, Tasks::DelayType::Scaled); }, 0.5f,
         "after@64"},
        {"Delay unscaled ignores the scale", [] { return Tasks::Delay(0.5, Tasks::DelayType::Unscaled); },
         0.0f, "after@32"},
        {"DelayMs(250)", [] { return Tasks::DelayMs(250); }, 1.0f, "after@16"},
        {"DelayMs(1) ends in a later frame", [] { return Tasks::DelayMs(1); }, 1.0f, "after@1"},
        {"WaitUntil already true", [] { return Tasks::WaitUntil([] { return true; }); }, 1.0f, "sync"},
        {"WaitUntil frame 5", [] { return Tasks::WaitUntil([] { return Time::FrameCount() >= 5; }); }, 1.0f,
         "after@5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver driver;
        // Comes after the driver, whose constructor resets time. Its destructor resets it again,
        // so no scale leaks into the next case.
        Time::SetTimeScale(c.timeScale);
        std::vector<std::string> log;
        auto task = RecordAround(log, c.wait);
        // A wait that never suspends is finished before any frame, so the count is still zero.
        if (c.expected == "sync") {
            EXPECT_TRUE(task.IsSucceeded());
            EXPECT_EQ(log.back(), "after@0");
            continue;
        }
        // Outlasts the longest wait in the table, which takes 64 frames.
        driver.StepFrames(70);
        // Two lines mean the coroutine was resumed exactly once.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1], c.expected);
    }
}

// Reads the phase the driver is running at the moment of resuming, which StepFrame stores before
// it runs the hooks of that phase.
Task<void> RecordPhase(std::vector<std::string>& log, std::function<Tasks::WaitAwaiter()> wait) {
    co_await wait();
    const char* phase = FrameDriver::phase == FramePhase::UpdateTasks ? "update"
                        : FrameDriver::phase == FramePhase::LateTasks ? "late"
                                                                      : "other";
    log.push_back(std::string(phase) + "@" + std::to_string(Time::FrameCount()));
}

// The update and late passes come after Update in the same frame, so a Yield started there ends in
// frame 1. NextFrame skips to frame 2, and Frames(2) counts on from frame 1 to frame 3.
TEST(Task, ContinuationsRunAtUpdateOrLateTiming) {
    struct Case {
        const char* name;
        std::function<Tasks::WaitAwaiter()> wait;
        std::string expected;
    };
    // Each wait starts during Update of frame 1.
    const std::vector<Case> cases = {
        {"NextFrame", [] { return Tasks::NextFrame(); }, "update@2"},
        {"NextFrame late", [] { return Tasks::NextFrame(Tasks::Timing::Late); }, "late@2"},
        {"Yield update", [] { return Tasks::Yield(); }, "update@1"},
        {"Yield late", [] { return Tasks::Yield(Tasks::Timing::LateUpdate); }, "late@1"},
        {"Frames(2) late", [] { return Tasks::Frames(2, Tasks::Timing::Late); }, "late@3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver driver;
        std::vector<std::string> log;
        std::vector<Task<void>> tasks;
        auto hook = Engine::FrameHooks::Add(FramePhase::Update, [&] {
            // The hook runs in each frame, so this check makes the coroutine start only once.
            if (Time::FrameCount() == 1)
                tasks.push_back(RecordPhase(log, c.wait));
        });
        driver.StepFrames(4);
        // The hook captures locals of this round by reference and must be gone before they are.
        hook.Reset();
        EXPECT_EQ(log, std::vector<std::string>{c.expected});
    }
}

TEST(Task, AYieldInsideAnUpdatePassWaitsForTheNextPass) {
    FrameDriver driver;
    std::vector<std::string> log;
    auto chain = [&]() -> Task<void> {
        co_await Tasks::NextFrame();
        log.push_back("a@" + std::to_string(Time::FrameCount()));
        // This runs inside the update pass of frame 1, so the yield waits for frame 2. If it were
        // served in the same pass, a coroutine that yields in a loop would keep that pass from
        // ending.
        co_await Tasks::Yield();
        log.push_back("b@" + std::to_string(Time::FrameCount()));
    };
    auto task = chain();
    driver.StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@2"}));
}

// The message is copied into the frame because it is used after the suspension, when the caller's
// temporary is gone.
Task<int> FailAfterAFrame(std::string message) {
    co_await Tasks::NextFrame();
    throw std::runtime_error(message);
}

Task<std::string> CatchFault() {
    try {
        co_await FailAfterAFrame("broken");
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

TEST(Task, AFaultTravelsToTheAwaiter) {
    FrameDriver driver;
    auto task = CatchFault();
    // One step both fails the inner task and resumes the outer one, which catches the fault;
    // nothing is left to log.
    driver.StepFrame();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), "caught broken");
    EXPECT_TRUE(driver.errors.empty());
}

TEST(Task, ResultOfAFaultedTaskRethrows) {
    FrameDriver driver;
    auto task = FailAfterAFrame("bad");
    driver.StepFrame();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST(Task, ForgetLogsAFaultThroughTheEngineLog) {
    FrameDriver driver;
    FailAfterAFrame("forgotten fault").Forget();
    // The task has not failed yet, so forgetting it logs nothing; the line appears when the fault
    // happens.
    EXPECT_TRUE(driver.errors.empty());
    driver.StepFrame();
    EXPECT_EQ(driver.errors, std::vector<std::string>{"forgotten fault"});
}

TEST(Task, AFaultOfAFinishedTaskIsLoggedWhenItIsForgotten) {
    FrameDriver driver;
    auto task = FailAfterAFrame("late forget");
    driver.StepFrame();
    // While the handle is held, the fault waits for somebody to look at it. Only Forget gives up
    // on that and sends it to the log.
    EXPECT_TRUE(driver.errors.empty());
    task.Forget();
    EXPECT_EQ(driver.errors, std::vector<std::string>{"late forget"});
}

TEST(Task, AnObservedFaultIsNotLogged) {
    FrameDriver driver;
    // Forget applies to the outer task, which caught the inner fault and ended normally.
    CatchFault().Forget();
    driver.StepFrames(2);
    EXPECT_TRUE(driver.errors.empty());
}

TEST(Task, WorldResetDestroysPendingFramesWithoutResuming) {
    FrameDriver driver;
    int destroyed = 0;
    bool resumed = false;
    // Both lambdas keep their captures in the lambda object, so they must outlive the coroutines
    // started from them.
    auto body = [&](int frames) -> Task<void> {
        TasksTest::Probe probe(destroyed);
        co_await Tasks::Frames(frames);
        resumed = true;
    };
    auto outer = [&]() -> Task<void> {
        TasksTest::Probe probe(destroyed);
        co_await body(10);
        resumed = true;
    };
    auto a = outer();
    auto b = body(3);
    // Three frames are alive: the outer coroutine, the 10-frame body it awaits, and the separate
    // 3-frame body.
    EXPECT_EQ(Tasks::Scheduler::LiveFrameCount(), 3u);
    // The reset must destroy the suspended frames, running the destructors of their locals,
    // without resuming any of them.
    Engine::FrameHooks::RunResetHooks();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(Tasks::Scheduler::LiveFrameCount(), 0u);
    EXPECT_EQ(Tasks::Scheduler::PendingWaitCount(), 0u);
    // Goes past both waits, so an entry left in the scheduler would set `resumed`.
    driver.StepFrames(12);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(a.IsCanceled());
    EXPECT_TRUE(b.IsCanceled());
    EXPECT_TRUE(driver.errors.empty());
}

TEST(Task, ACompletionSourceThatOutlivesAResetResumesNothing) {
    // Declared outside the driver's block so that it outlives both the coroutine waiting on it and
    // the reset.
    Tasks::CompletionSource<int> source;
    int destroyed = 0;
    bool resumed = false;
    auto wait = [&]() -> Task<void> {
        TasksTest::Probe probe(destroyed);
        co_await source.GetTask();
        resumed = true;
    };
    {
        FrameDriver driver;
        auto task = wait();
        Engine::FrameHooks::RunResetHooks();
        EXPECT_EQ(destroyed, 1);
    }
    source.SetResult(3); // the frame is gone: nothing to resume
    EXPECT_FALSE(resumed);
}

} // namespace
