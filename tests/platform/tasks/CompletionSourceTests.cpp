/*
 * Checks the completion source, whose task is finished by hand, and WhenAll, which joins several
 * tasks into one. Awaiters write how they ended into a shared log, so the order of its lines shows
 * who was resumed and when. Small coroutines that return or throw after a given number of frames
 * let the WhenAll tests place each ending in a known frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/Awaiters.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WhenAll.h"
#include "tests/platform/tasks/FrameDriver.h"

namespace {

using Engine::Time;
using Tasks::Task;
using TasksTest::FrameDriver;

// Turns a result, a cancellation or a fault into one log line. `name` is copied into the frame,
// while `source` and `log` are references that must outlive the wait. Cancellation has its own
// handler ahead of the general one, so it is not logged as a fault.
Task<void> AwaitSource(Tasks::CompletionSource<int>& source, std::vector<std::string>& log,
                       std::string name) {
    try {
        int v = co_await source.GetTask();
        log.push_back(name + " got " + std::to_string(v));
    } catch (const Tasks::OperationCanceledError&) {
        log.push_back(name + " canceled");
    } catch (const std::exception& e) {
        log.push_back(name + " fault " + e.what());
    }
}

TEST(CompletionSource, FinishingItResumesEveryAwaiterInsideTheCall) {
    FrameDriver driver;
    Tasks::CompletionSource<int> source;
    std::vector<std::string> log;
    auto a = AwaitSource(source, log, "a");
    auto b = AwaitSource(source, log, "b");
    EXPECT_TRUE(log.empty());
    source.SetResult(7);
    // No frame was stepped: both awaiters ran inside SetResult, in the order they began to wait.
    // Code after such a call must expect their effects to have happened.
    EXPECT_EQ(log, (std::vector<std::string>{"a got 7", "b got 7"}));
    // The first outcome stands. Later attempts return false, and the late awaiter still gets 7.
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_FALSE(source.TrySetCanceled());
    auto c = AwaitSource(source, log, "late");
    EXPECT_EQ(log.back(), "late got 7"); // a finished source never suspends
}

TEST(CompletionSource, ExceptionAndCancellationReachTheAwaiter) {
    FrameDriver driver;
    std::vector<std::string> log;
    Tasks::CompletionSource<int> faulted;
    Tasks::CompletionSource<int> canceled;
    auto a = AwaitSource(faulted, log, "a");
    auto b = AwaitSource(canceled, log, "b");
    faulted.SetException(std::make_exception_ptr(std::runtime_error("no answer")));
    canceled.SetCanceled();
    EXPECT_EQ(log, (std::vector<std::string>{"a fault no answer", "b canceled"}));
}

Task<int> ValueAfter(int frames, int value) {
    co_await Tasks::Frames(frames);
    co_return value;
}

Task<int> FaultAfter(int frames) {
    co_await Tasks::Frames(frames);
    throw std::runtime_error("step failed");
}

TEST(WhenAll, GivesTheResultsInTheTasksOrder) {
    FrameDriver driver;
    std::vector<Task<int>> tasks;
    // The tasks end in the reverse of their order, in frames 3, 1 and 0, so results collected by
    // finishing time would read 3, 2, 1.
    tasks.push_back(ValueAfter(3, 1));
    tasks.push_back(ValueAfter(1, 2));
    tasks.push_back(ValueAfter(0, 3));
    auto all = Tasks::WhenAll(std::move(tasks));
    driver.StepFrames(2);
    EXPECT_FALSE(all.IsCompleted());
    driver.StepFrame();
    ASSERT_TRUE(all.IsSucceeded());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAll, OfNothingEndsAtOnce) {
    // Needs no driver, because an empty list finishes without waiting for a frame.
    auto all = Tasks::WhenAll(std::vector<Task<void>>{});
    EXPECT_TRUE(all.IsSucceeded());
}

// Adds the frame number to the fault's message, so a test can check when the wait ended as well as
// why.
Task<std::string> AwaitAll(std::vector<Task<int>> tasks) {
    try {
        co_await Tasks::WhenAll(std::move(tasks));
    } catch (const std::exception& e) {
        co_return std::string(e.what()) + "@" + std::to_string(Time::FrameCount());
    }
    co_return "all done";
}

TEST(WhenAll, TheFirstFaultEndsTheWaitAtOnceWhileTheOthersRunOn) {
    FrameDriver driver;
    int finishedLater = 0;
    auto slow = [&]() -> Task<int> {
        co_await Tasks::Frames(6);
        ++finishedLater;
        co_return 0;
    };
    std::vector<Task<int>> tasks;
    tasks.push_back(slow());
    tasks.push_back(FaultAfter(2));
    auto waiter = AwaitAll(std::move(tasks));
    driver.StepFrames(2);
    ASSERT_TRUE(waiter.IsSucceeded());
    EXPECT_EQ(waiter.Result(), "step failed@2");
    // Two frames and four more make six, the frame in which the slow task ends although nobody
    // awaits the group any longer.
    driver.StepFrames(4);
    EXPECT_EQ(finishedLater, 1);
    EXPECT_TRUE(driver.errors.empty());
}

TEST(WhenAll, ALaterFaultOfATaskLeftRunningIsLogged) {
    FrameDriver driver;
    std::vector<Task<int>> tasks;
    // The fault in frame 1 goes to the waiter. The one in frame 3 finds the wait already over, so
    // the log is the only place left to report it.
    tasks.push_back(FaultAfter(1));
    tasks.push_back(FaultAfter(3));
    auto waiter = AwaitAll(std::move(tasks));
    driver.StepFrames(3);
    EXPECT_EQ(waiter.Result(), "step failed@1");
    EXPECT_EQ(driver.errors, std::vector<std::string>{"step failed"});
}

} // namespace
