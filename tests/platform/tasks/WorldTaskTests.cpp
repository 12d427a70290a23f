/*
 * Checks tasks started by components in a running world: destroying the component or the world
 * ends them, a living component is resumed on time, and a forgotten fault reaches the log. The
 * components start their coroutine in Start and forget it, so the tests judge the outcome by
 * counters, scheduler counts and the log. The Waiter counters are static and must be cleared
 * before a test relies on them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Awaiters.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "support/HeadlessWorld.h"
#include "tests/platform/tasks/FrameDriver.h"

namespace {

using Engine::Testing::HeadlessWorld;
using Tasks::Task;

/// A component whose member coroutine waits, tied to itself, and then touches its own fields.
class Waiter : public Engine::Behaviour {
public:
    // Static because the component is already gone when the tests read them.
    static inline int probesDestroyed = 0;
    static inline int resumes = 0;
    int ticks = 0;

    // Binds itself to the component first, so its death ends the coroutine at whichever later wait
    // it is in. The probe follows the binding and counts the end of the frame. `ticks` is reached
    // through `this`, so running on after the component's death would touch freed memory.
    Task<void> WaitAndTick(double seconds) {
        co_await Tasks::BindTo(this);
        TasksTest::Probe probe(probesDestroyed);
        co_await Tasks::Delay(seconds, Tasks::DelayType::Scaled, this);
        ++ticks;
        ++resumes;
        co_await Tasks::NextFrame(this);
        ++ticks;
        ++resumes;
    }

protected:
    // Nobody keeps the handle, so the binding to the component is what ends this task early.
    void Start() override { WaitAndTick(0.25).Forget(); }
};

class Thrower : public Engine::Behaviour {
protected:
    void Start() override { Fail().Forget(); }

private:
    Task<void> Fail() {
        co_await Tasks::NextFrame(this);
        throw std::runtime_error("thrown from a forgotten member task");
    }
};

TEST(WorldTasks, AComponentDestroyedDuringItsWaitIsNeverResumed) {
    HeadlessWorld world;
    Waiter::probesDestroyed = 0;
    Waiter::resumes = 0;
    auto* go = Engine::GameObject::Create("Waiter");
    go->AddComponent<Waiter>();
    // The wait lasts 16 frames, so after five the coroutine is still suspended.
    world.StepFrames(5);
    EXPECT_EQ(Tasks::Scheduler::LiveFrameCount(), 1u);
    Engine::Destroy(go); // removed at the end of the next frame
    // Runs well past frame 17, where the wait would have ended had the component lived.
    world.StepFrames(40);
    EXPECT_EQ(Waiter::resumes, 0);
    EXPECT_EQ(Waiter::probesDestroyed, 1);
    EXPECT_EQ(Tasks::Scheduler::LiveFrameCount(), 0u);
    EXPECT_TRUE(world.Errors().empty());
}

TEST(WorldTasks, AComponentThatLivesIsResumedOnTime) {
    HeadlessWorld world;
    Waiter::resumes = 0;
    auto* waiter = Engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    world.StepFrames(1 + 16); // started in frame 1: 0.25 s later is frame 17
    EXPECT_EQ(waiter->ticks, 1);
    // The second tick follows a one-frame wait, so it comes exactly one frame after the first.
    world.StepFrames(1);
    EXPECT_EQ(waiter->ticks, 2);
}

TEST(WorldTasks, AForgottenMemberTaskFaultReachesTheEngineLog) {
    HeadlessWorld world;
    Engine::GameObject::Create("Thrower")->AddComponent<Thrower>();
    world.StepFrames(3);
    EXPECT_TRUE(world.Logged(Engine::LogLevel::Error, "thrown from a forgotten member task"));
}

TEST(WorldTasks, TearingTheWorldDownDropsPendingFrames) {
    Waiter::probesDestroyed = 0;
    Waiter::resumes = 0;
    {
        // No frame is stepped after this block, so the pending coroutine has to be dropped by the
        // world's own teardown.
        HeadlessWorld world;
        Engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
        world.StepFrames(3);
        EXPECT_EQ(Tasks::Scheduler::PendingWaitCount(), 1u);
    }
    EXPECT_EQ(Waiter::probesDestroyed, 1);
    EXPECT_EQ(Waiter::resumes, 0);
    EXPECT_EQ(Tasks::Scheduler::LiveFrameCount(), 0u);
}

} // namespace
