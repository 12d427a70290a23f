#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/tasks/PromiseBase.h"
#include "platform/tasks/Scheduler.h"

namespace Tasks {

/// Suspends the awaiting task until the scheduler finds its condition met. If the frame is destroyed
/// while it waits, the wait is withdrawn with it.
class [[nodiscard]] WaitAwaiter {
public:
    explicit WaitAwaiter(WaitCondition condition, bool ready = false)
        : condition_(std::move(condition)), ready_(ready && !condition_.binding.IsBroken()) {}
    WaitAwaiter(WaitAwaiter&& other) noexcept
        : condition_(std::move(other.condition_)), ready_(other.ready_) {}
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    ~WaitAwaiter() {
        if (id_)
            Scheduler::Unschedule(id_);
    }

    bool await_ready() const noexcept { return ready_; }
    template <class P> void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "waits are for Tasks::Task coroutines");
        id_ = Scheduler::Schedule(std::move(condition_), h, &h.promise(),
                                  [this](std::exception_ptr e) { fault_ = std::move(e); });
    }
    void await_resume() {
        id_ = 0;
        if (fault_)
            std::rethrow_exception(fault_);
    }

private:
    WaitCondition condition_;
    bool ready_ = false;
    Scheduler::EntryId id_ = 0;
    std::exception_ptr fault_;
};

/// Ties the awaiting coroutine as a whole to an owner or a token without suspending: from then on, any
/// resumption (after a wait, an awaited task or a completion source) cancels it instead once the owner
/// is gone. `co_await Tasks::BindTo(this);` at the top of a member coroutine.
class [[nodiscard]] BindAwaiter {
public:
    explicit BindAwaiter(Binding binding) : binding_(std::move(binding)) {}
    bool await_ready() const noexcept { return false; }
    template <class P> bool await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "BindTo is for Tasks::Task coroutines");
        h.promise().Bind(std::move(binding_));
        return false;
    }
    void await_resume() const noexcept {}

private:
    Binding binding_;
};

} // namespace Tasks
