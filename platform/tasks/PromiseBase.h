#pragma once

#include <coroutine>
#include <memory>

#include "platform/tasks/Binding.h"
#include "platform/tasks/TaskState.h"

namespace Tasks {

/// The part of every task coroutine's promise that the scheduler needs: the frame, the task's outcome
/// and what the coroutine as a whole is tied to (see BindTo).
class PromiseBase {
public:
    PromiseBase();
    virtual ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::coroutine_handle<> Frame() const { return frame_; }
    TaskStateBase& StateBase() const { return *stateBase_; }
    std::shared_ptr<TaskStateBase> SharedState() const { return stateBase_; }

    /// Ties every later resumption of this coroutine to `binding`.
    void Bind(Binding binding) { binding_ = std::move(binding); }

    /// The task this coroutine is suspended on: if the frame is destroyed meanwhile (world reset), its
    /// continuation is withdrawn there, so finishing that task later resumes nothing.
    void SetAwaiting(const std::shared_ptr<TaskStateBase>& state) { awaiting_ = state; }
    void ClearAwaiting() { awaiting_.reset(); }
    const Binding& GetBinding() const { return binding_; }

protected:
    void Attach(std::coroutine_handle<> frame, std::shared_ptr<TaskStateBase> state) {
        frame_ = frame;
        stateBase_ = std::move(state);
        stateBase_->fromCoroutine = true;
    }
    /// Stores the exception that ended the coroutine; a cancellation ends it canceled instead.
    void Fail(std::exception_ptr e);

private:
    std::coroutine_handle<> frame_;
    std::shared_ptr<TaskStateBase> stateBase_;
    Binding binding_;
    std::weak_ptr<TaskStateBase> awaiting_;
};

} // namespace Tasks
