#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/tasks/Task.h"

namespace Tasks {

namespace detail {

/// Collects the outcomes of the tasks of one WhenAll. Tasks still running when it ends early (at a
/// fault) run on; their own later faults are logged as unobserved.
template <class T> struct WhenAllJoin {
    using Result = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;
    std::shared_ptr<TaskState<Result>> result = std::make_shared<TaskState<Result>>();
    std::vector<std::optional<std::conditional_t<std::is_void_v<T>, char, T>>> values;
    std::size_t remaining = 0;

    void OnFinished(std::size_t index, TaskState<T>& child) {
        if (result->IsDone()) {
            child.detached = true;
            child.ReportIfUnobserved();
            return;
        }
        child.observed = true;
        switch (child.Status()) {
        case TaskStatus::Faulted:
            Finish(TaskStatus::Faulted, child.Exception());
            return;
        case TaskStatus::Canceled:
            Finish(TaskStatus::Canceled, nullptr);
            return;
        default:
            break;
        }
        if constexpr (std::is_void_v<T>)
            values[index].emplace('\0');
        else
            values[index].emplace(child.Value());
        if (--remaining == 0)
            Succeed();
    }
    void Finish(TaskStatus status, std::exception_ptr e) {
        if (result->Finish(status, std::move(e)))
            result->RunContinuations();
    }
    void Succeed() {
        if constexpr (std::is_void_v<T>) {
            result->SetValue();
        } else {
            std::vector<T> out;
            out.reserve(values.size());
            for (auto& v : values)
                out.push_back(std::move(*v));
            result->SetValue(std::move(out));
        }
        result->RunContinuations();
    }
};

} // namespace detail

/// Ends when every task has succeeded, with their results in the tasks' order; ends at once, with that
/// fault, at the first task that faults (or canceled at the first canceled one). An empty list ends at once.
template <class T> Task<typename detail::WhenAllJoin<T>::Result> WhenAll(std::vector<Task<T>> tasks) {
    auto join = std::make_shared<detail::WhenAllJoin<T>>();
    join->values.resize(tasks.size());
    join->remaining = tasks.size();
    auto result = join->result;
    if (tasks.empty())
        join->Succeed();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        std::shared_ptr<TaskState<T>> child = tasks[i].TakeState();
        if (!child) {
            join->Finish(TaskStatus::Canceled, nullptr);
            continue;
        }
        if (child->IsDone()) {
            join->OnFinished(i, *child);
            continue;
        }
        child->AddContinuation(Continuation{{}, nullptr, [join, i](TaskStateBase& s) {
                                                join->OnFinished(i, static_cast<TaskState<T>&>(s));
                                            }});
    }
    return Task<typename detail::WhenAllJoin<T>::Result>(std::move(result));
}

} // namespace Tasks
