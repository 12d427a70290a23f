/*
 * Delivers a finished outcome to its waiters and logs faults of detached coroutines that nobody
 * observed.
 */
#include "platform/tasks/TaskState.h"

#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"

namespace Tasks {

void TaskStateBase::ReportIfUnobserved() {
    if (status_ != TaskStatus::Faulted || !detached || observed || !fromCoroutine || Scheduler::IsResetting())
        return;
    observed = true; // reported once
    try {
        std::rethrow_exception(exception_);
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    } catch (...) {
        Engine::Log::Error("a task ended with an exception that is not a std::exception");
    }
}

void TaskStateBase::RunContinuations() {
    // The list is emptied before the loop, so each continuation runs once even if a resumed
    // coroutine leads back here.
    for (auto& c : TakeContinuations())
        Scheduler::Continue(c, *this);
}

} // namespace Tasks
