#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/tasks/OperationCanceledError.h"
#include "platform/tasks/PromiseBase.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskState.h"

namespace Tasks {

template <class T> class Task;

namespace detail {

template <class T> class TaskPromiseCommon : public PromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P> void await_suspend(std::coroutine_handle<P> h) noexcept {
            // The frame goes first; the outcome stays with the state for whoever awaits it.
            auto state = h.promise().SharedState();
            h.destroy();
            state->RunContinuations();
            state->ReportIfUnobserved();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { Fail(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> MakeState(std::coroutine_handle<> frame) {
        auto state = std::make_shared<TaskState<T>>();
        state_ = state.get();
        Attach(frame, state);
        return state;
    }
    TaskState<T>* state_ = nullptr;
};

template <class T> class TaskPromise : public TaskPromiseCommon<T> {
public:
    Task<T> get_return_object();
    template <class U> void return_value(U&& v) { this->state_->SetValue(std::forward<U>(v)); }
};

template <> class TaskPromise<void> : public TaskPromiseCommon<void> {
public:
    Task<void> get_return_object();
    void return_void() { state_->SetValue(); }
};

} // namespace detail

/// A coroutine on the main loop. It starts at once and runs synchronously until its first suspension.
/// Move-only; awaiting a finished task never suspends, and a fault (or a cancellation, as
/// OperationCanceledError) travels to the awaiter. A task dropped before it ends runs on detached, and
/// its fault, if nobody observes it, goes to the log, as with Forget().
template <class T = void> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    Task(Task&& other) noexcept : state_(std::move(other.state_)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    /// Fire-and-forget: the task runs on; a fault it ends with is written to the log.
    void Forget() { Release(); }

    bool IsValid() const { return state_ != nullptr; }
    TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Canceled; }
    bool IsCompleted() const { return state_ && state_->IsDone(); }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return state_ && state_->Status() == TaskStatus::Canceled; }

    /// The value of a finished task; rethrows its fault, throws OperationCanceledError when canceled and
    /// std::logic_error while it still runs (synchronous callers check IsCompleted first).
    T Result() { return Take(); }

    /// The shared outcome, for combinators; the task handle keeps it too.
    const std::shared_ptr<TaskState<T>>& State() const { return state_; }
    /// Hands the outcome over (the handle becomes empty without detaching anything).
    std::shared_ptr<TaskState<T>> TakeState() { return std::move(state_); }

    bool await_ready() const noexcept { return !state_ || state_->IsDone(); }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        PromiseBase* promise = nullptr;
        if constexpr (std::is_base_of_v<PromiseBase, P>) {
            promise = &h.promise();
            promise->SetAwaiting(state_);
        }
        awaiting_ = promise;
        state_->AddContinuation(Continuation{h, promise, nullptr});
    }
    T await_resume() {
        if (awaiting_)
            awaiting_->ClearAwaiting();
        awaiting_ = nullptr;
        return Take();
    }

private:
    T Take() {
        if (!state_)
            throw OperationCanceledError();
        state_->observed = true;
        switch (state_->Status()) {
        case TaskStatus::Faulted:
            std::rethrow_exception(state_->Exception());
        case TaskStatus::Canceled:
            throw OperationCanceledError();
        case TaskStatus::Pending:
            throw std::logic_error("the task has not finished yet");
        case TaskStatus::Succeeded:
            break;
        }
        return state_->Value();
    }
    void Release() {
        if (!state_)
            return;
        state_->detached = true;
        if (state_->IsDone())
            state_->ReportIfUnobserved();
        state_.reset();
    }

    std::shared_ptr<TaskState<T>> state_;
    /// The coroutine suspended on this task, while it is.
    PromiseBase* awaiting_ = nullptr;
};

namespace detail {

template <class T> Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->MakeState(std::coroutine_handle<TaskPromise<T>>::from_promise(*this)));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(MakeState(std::coroutine_handle<TaskPromise<void>>::from_promise(*this)));
}

} // namespace detail

/// A task that has already succeeded.
inline Task<void> CompletedTask() {
    auto state = std::make_shared<TaskState<void>>();
    state->SetValue();
    return Task<void>(std::move(state));
}

template <class T> Task<T> FromResult(T value) {
    auto state = std::make_shared<TaskState<T>>();
    state->SetValue(std::move(value));
    return Task<T>(std::move(state));
}

} // namespace Tasks
