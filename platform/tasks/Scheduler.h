#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tasks/Binding.h"
#include "platform/tasks/CancellationState.h"
#include "platform/tasks/DelayType.h"
#include "platform/tasks/TaskState.h"
#include "platform/tasks/Timing.h"

namespace Tasks {

class PromiseBase;

/// A wait that the scheduler resolves in one of its passes.
struct WaitCondition {
    enum class Kind { Frame, Time, Until };
    Kind kind = Kind::Frame;
    Timing timing = Timing::Update;
    /// Kind::Frame: the first frame whose pass may resume. Every kind waits for a pass that began after
    /// the wait did, so nothing resumes inside the pass that scheduled it.
    std::int64_t frame = 0;
    /// Kind::Time: resume once the clock reaches the deadline, in a later frame than the wait began.
    double deadline = 0.0;
    DelayType clock = DelayType::Scaled;
    /// Kind::Until: resume once it returns true; an exception it throws ends the wait with that fault.
    std::function<bool()> until;
    Binding binding;
};

/// Runs the task continuations on the main loop: update-time ones in FramePhase::UpdateTasks, late ones
/// in FramePhase::LateTasks. A world reset destroys every pending coroutine frame without resuming it.
class Scheduler {
public:
    using EntryId = std::uint64_t;

    /// The awaiting coroutine resumes through `resume` (with an exception the wait raised, or null) once
    /// the condition holds; a broken binding cancels the coroutine instead.
    static EntryId Schedule(WaitCondition condition, std::coroutine_handle<> handle, PromiseBase* promise,
                            std::function<void(std::exception_ptr)> setFault);
    /// Forgets a wait; called when its awaiter goes away with the frame.
    static void Unschedule(EntryId id);

    /// Resumes a waiting coroutine, or cancels it when it (as a whole) is tied to something gone.
    static void Continue(const Continuation& c, TaskStateBase& finished);
    /// Destroys a suspended frame without resuming it and passes the cancellation to whoever awaits it.
    static void CancelFrame(PromiseBase& promise);

    static void RegisterFrame(PromiseBase* promise);
    static void UnregisterFrame(PromiseBase* promise);
    static void WatchOwnerToken(const std::shared_ptr<CancellationState>& state);

    /// One pass of continuations; the frame hooks call this.
    static void RunPass(Timing timing);
    /// Destroys every pending frame (no resume, locals destroyed) and forgets every wait.
    static void Reset();

    /// Waits not yet resolved, and coroutine frames alive (suspended or running); for tests.
    static std::size_t PendingWaitCount();
    static std::size_t LiveFrameCount();
    /// True while Reset runs: frames destroyed then report nothing.
    static bool IsResetting();
};

} // namespace Tasks
