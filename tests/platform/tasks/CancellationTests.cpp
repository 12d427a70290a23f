/*
 * Checks how waits and whole coroutines end early when their owner object dies or their
 * cancellation source is canceled. A test starts a coroutine under a FrameDriver, frees the owner
 * or cancels the source, and steps frames so that the scheduler notices. A Probe inside the
 * coroutine counts its own destruction, which shows that the frame was torn down, and separate
 * counters or flags show whether code after the wait ran. The driver comes before the coroutine,
 * since its constructor resets time and runs the reset hooks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Awaiters.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "tests/platform/tasks/FrameDriver.h"

namespace {

using Tasks::Binding;
using Tasks::Task;
using TasksTest::FrameDriver;
using TasksTest::Probe;

/// Stands in for a component: an engine object whose member coroutines touch its fields.
class Owner : public Engine::Object {
public:
    int resumes = 0;
};

// One way of tying a coroutine to an owner. `start` also receives a completion source, which only
// the last case awaits.
struct OwnerCase {
    const char* name;
    std::function<Task<void>(Owner&, int& destroyed, Tasks::CompletionSource<int>&)> start;
};

// `wait` is taken by value so that it lives in the coroutine frame. The owner and the counter are
// references: the counter must outlive the frame, while the owner may die during the wait because
// nothing touches it before a resume. The probe is built before the wait, so tearing down the
// suspended frame is counted.
Task<void> Waits(Owner& owner, int& destroyed, std::function<Tasks::WaitAwaiter(Owner&)> wait) {
    Probe probe(destroyed);
    co_await wait(owner);
    ++owner.resumes; // would touch freed memory if it ever ran after the owner's death
}

// Here the binding covers the coroutine rather than one wait. The completion source's task knows
// nothing of the owner, so only BindTo can stop the line after it.
Task<void> BoundWhole(Owner& owner, int& destroyed, Tasks::CompletionSource<int>& source) {
    co_await Tasks::BindTo(&owner);
    Probe probe(destroyed);
    co_await source.GetTask();
    ++owner.resumes;
}

TEST(OwnerBinding, AnOwnerDestroyedDuringAWaitCancelsTheCoroutine) {
    const std::vector<OwnerCase> cases = {
        {"NextFrame(owner)",
         [](Owner& o, int& d, auto&) { return Waits(o, d, [](Owner& o) { return Tasks::NextFrame(&o); }); }},
        {"NextFrame(late, owner)",
         [](Owner& o, int& d, auto&) {
             return Waits(o, d, [](Owner& o) { return Tasks::NextFrame(Tasks::Timing::Late, &o); });
         }},
        {"Frames(5, owner)",
         [](Owner& o, int& d, auto&) { return Waits(o, d, [](Owner& o) { return Tasks::Frames(5, &o); }); }},
        {"Delay(s, unscaled, owner)",
         [](Owner& o, int& d, auto&) {
             // 0.05 s is a little over three steps of 1/64 s, so with a living owner this would
             // end in frame 4, well inside the frames stepped below.
             return Waits(o, d, [](Owner& o) { return Tasks::Delay(0.05, Tasks::DelayType::Unscaled, &o); });
         }},
        {"WaitUntil(pred, owner)",
         [](Owner& o, int& d, auto&) {
             return Waits(o, d, [](Owner& o) {
                 // The condition comes true in frame 3, so a missing owner check would show up as
                 // a resume.
                 return Tasks::WaitUntil([] { return Engine::Time::FrameCount() >= 3; }, &o);
             });
         }},
        {"token taken from the owner",
         [](Owner& o, int& d, auto&) {
             return Waits(o, d,
                          [](Owner& o) { return Tasks::NextFrame(Tasks::CancellationToken::OwnedBy(&o)); });
         }},
        {"whole coroutine bound, awaiting a completion source",
         [](Owner& o, int& d, auto& source) { return BoundWhole(o, d, source); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver driver;
        int destroyed = 0;
        Tasks::CompletionSource<int> source;
        auto owner = std::make_unique<Owner>();
        auto task = c.start(*owner, destroyed, source);
        ASSERT_FALSE(task.IsCompleted());
        owner.reset(); // freed, not just marked: ASan catches any resume
        // Matters for the bound case: finishing the source would resume its awaiter, which must
        // not run now that the owner is freed.
        source.TrySetResult(1);
        // Ten frames outlast the longest wait in the table, so a wait that ignored its owner would
        // have resumed by now.
        driver.StepFrames(10);
        // Exactly one: zero would mean a leaked frame, two a double destruction.
        EXPECT_EQ(destroyed, 1);
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_EQ(Tasks::Scheduler::LiveFrameCount(), 0u);
        EXPECT_TRUE(driver.errors.empty());
    }
}

TEST(OwnerBinding, ALiveOwnerLetsTheWaitResume) {
    FrameDriver driver;
    int destroyed = 0;
    Owner owner;
    auto task = Waits(owner, destroyed, [](Owner& o) { return Tasks::Frames(2, &o); });
    driver.StepFrames(2);
    EXPECT_EQ(owner.resumes, 1);
    EXPECT_TRUE(task.IsSucceeded());
}

// Takes the child by value, so this frame owns it while waiting, and turns the way it ended into
// text the test can compare.
Task<std::string> AwaitChild(Task<void> child) {
    try {
        co_await child;
    } catch (const Tasks::OperationCanceledError&) {
        co_return "canceled";
    }
    co_return "finished";
}

TEST(OwnerBinding, TheAwaiterOfACanceledTaskGetsOperationCanceled) {
    FrameDriver driver;
    int destroyed = 0;
    auto owner = std::make_unique<Owner>();
    auto parent = AwaitChild(Waits(*owner, destroyed, [](Owner& o) { return Tasks::NextFrame(&o); }));
    owner.reset();
    driver.StepFrame();
    // The parent succeeds because it caught the cancellation. One pass is enough to cancel the
    // child and resume the parent.
    ASSERT_TRUE(parent.IsSucceeded());
    EXPECT_EQ(parent.Result(), "canceled");
}

TEST(OwnerBinding, AForgottenCanceledTaskIsNotLoggedAsAFault) {
    FrameDriver driver;
    int destroyed = 0;
    auto owner = std::make_unique<Owner>();
    Waits(*owner, destroyed, [](Owner& o) {
        // One second is 64 frames, so a probe destroyed after a single step can only come from the
        // cancellation.
        return Tasks::Delay(1.0, Tasks::DelayType::Scaled, &o);
    }).Forget();
    owner.reset();
    driver.StepFrame();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(driver.errors.empty());
}

TEST(Cancellation, CancelingASourceCancelsItsWaitsAtTheNextPass) {
    FrameDriver driver;
    Tasks::CancellationTokenSource source;
    int destroyed = 0;
    bool resumed = false;
    // The captures live in the lambda object, not in the coroutine frame, so `body` has to outlive
    // the task it starts.
    auto body = [&]() -> Task<void> {
        Probe probe(destroyed);
        co_await Tasks::Frames(3, source.Token());
        resumed = true;
    };
    auto task = body();
    driver.StepFrame();
    source.Cancel();
    // Cancel only marks the source; the task ends when the scheduler next looks at the wait.
    EXPECT_FALSE(task.IsCompleted());
    driver.StepFrames(5);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(resumed);
    EXPECT_EQ(destroyed, 1);
}

TEST(Cancellation, ARegistrationCallsBackOnceUnlessItWasDropped) {
    Tasks::CancellationTokenSource source;
    int kept = 0;
    int dropped = 0;
    auto registration = source.Token().Register([&] { ++kept; });
    {
        // Dropping the registration object unregisters its callback, so this one is gone before
        // the cancel. The kept one must stay in a variable for the same reason.
        auto gone = source.Token().Register([&] { ++dropped; });
    }
    source.Cancel();
    // The second cancel must not call the kept callback again.
    source.Cancel();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    int late = 0;
    auto lateRegistration = source.Token().Register([&] { ++late; });
    EXPECT_EQ(late, 1); // already canceled: called at once
}

TEST(Cancellation, AnOwnerTokenCallsBackAtTheFirstPassAfterTheOwnerIsGone) {
    FrameDriver driver;
    auto owner = std::make_unique<Owner>();
    auto token = Tasks::CancellationToken::OwnedBy(owner.get());
    int calls = 0;
    auto registration = token.Register([&] { ++calls; });
    driver.StepFrame();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(token.IsCancellationRequested());
    owner.reset();
    // The token reports the dead owner at once, but its callback needs a scheduler pass to run.
    EXPECT_TRUE(token.IsCancellationRequested());
    driver.StepFrame();
    EXPECT_EQ(calls, 1);
}

TEST(Cancellation, AnEmptyTokenNeverCancels) {
    Tasks::CancellationToken token;
    EXPECT_FALSE(token.CanBeCanceled());
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(Binding(token).IsBroken());
}

} // namespace
