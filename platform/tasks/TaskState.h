#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tasks {

class PromiseBase;

enum class TaskStatus {
    Pending,
    Succeeded,
    Faulted,
    Canceled,
};

/// Who waits for a task: a suspended coroutine, or a callback (the combinators use those).
struct Continuation {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    std::function<void(class TaskStateBase&)> callback;
};

/// The outcome of one task, shared by the coroutine (or completion source) that produces it and the
/// handles that read it. It outlives the coroutine frame, so a finished task can be read at any time.
class TaskStateBase {
public:
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const { return status_; }
    bool IsDone() const { return status_ != TaskStatus::Pending; }
    std::exception_ptr Exception() const { return exception_; }

    /// True once someone awaited the outcome or read it; unobserved faults of detached tasks are logged.
    bool observed = false;
    /// True when no handle is left that could still observe the outcome.
    bool detached = false;
    /// Only tasks made by coroutines log their unobserved faults.
    bool fromCoroutine = false;

    void AddContinuation(Continuation c) { continuations_.push_back(std::move(c)); }
    void RemoveContinuation(const PromiseBase* promise) {
        std::erase_if(continuations_, [promise](const Continuation& c) { return c.promise == promise; });
    }

    /// Ends the task; returns false when it had already ended. Continuations are run by the caller.
    bool Finish(TaskStatus status, std::exception_ptr e = nullptr) {
        if (IsDone())
            return false;
        status_ = status;
        exception_ = std::move(e);
        return true;
    }
    std::vector<Continuation> TakeContinuations() { return std::exchange(continuations_, {}); }
    /// Logs the fault when nobody can observe it any more.
    void ReportIfUnobserved();

    /// Runs every continuation, resuming or canceling the waiting coroutines.
    void RunContinuations();

private:
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr exception_;
    std::vector<Continuation> continuations_;
};

template <class T> class TaskState : public TaskStateBase {
public:
    template <class U> bool SetValue(U&& v) {
        if (IsDone())
            return false;
        value_.emplace(std::forward<U>(v));
        return Finish(TaskStatus::Succeeded);
    }
    /// Copies when it can, so several awaiters of one completion source each get the value.
    T Value() {
        if constexpr (std::is_copy_constructible_v<T>)
            return *value_;
        else
            return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <> class TaskState<void> : public TaskStateBase {
public:
    bool SetValue() { return Finish(TaskStatus::Succeeded); }
    void Value() {}
};

} // namespace Tasks
