#include "platform/tasks/PromiseBase.h"

#include "platform/tasks/OperationCanceledError.h"
#include "platform/tasks/Scheduler.h"

namespace Tasks {

PromiseBase::PromiseBase() {
    Scheduler::RegisterFrame(this);
}

PromiseBase::~PromiseBase() {
    Scheduler::UnregisterFrame(this);
    if (auto awaited = awaiting_.lock())
        awaited->RemoveContinuation(this);
    // A frame destroyed before it finished (canceled, or dropped by a world reset) ends canceled.
    if (stateBase_ && !stateBase_->IsDone())
        stateBase_->Finish(TaskStatus::Canceled);
}

void PromiseBase::Fail(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledError&) {
        stateBase_->Finish(TaskStatus::Canceled);
    } catch (...) {
        stateBase_->Finish(TaskStatus::Faulted, e);
    }
}

} // namespace Tasks
