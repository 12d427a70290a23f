#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/tasks/OperationCanceledError.h"
#include "platform/tasks/Task.h"

namespace Tasks {

/// A task finished by hand. Finishing it resumes every awaiting coroutine at once, inside the call.
/// Only the first SetResult / SetException / SetCanceled counts; the Try forms say whether theirs did.
template <class T = void> class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<TaskState<T>>()) {}

    /// A new handle on the same outcome; several coroutines may await it.
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsCompleted() const { return state_->IsDone(); }

    template <class... U> bool TrySetResult(U&&... value) {
        if (!state_->SetValue(std::forward<U>(value)...))
            return false;
        Resume();
        return true;
    }
    template <class... U> void SetResult(U&&... value) { TrySetResult(std::forward<U>(value)...); }
    bool TrySetException(std::exception_ptr e) {
        if (!state_->Finish(TaskStatus::Faulted, std::move(e)))
            return false;
        Resume();
        return true;
    }
    void SetException(std::exception_ptr e) { TrySetException(std::move(e)); }
    bool TrySetCanceled() {
        if (!state_->Finish(TaskStatus::Canceled))
            return false;
        Resume();
        return true;
    }
    void SetCanceled() { TrySetCanceled(); }

private:
    void Resume() {
        auto keep = state_; // a resumed coroutine may drop this source
        keep->RunContinuations();
    }

    std::shared_ptr<TaskState<T>> state_;
};

} // namespace Tasks
