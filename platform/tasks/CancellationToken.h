#pragma once

#include <functional>
#include <memory>

#include "platform/tasks/CancellationRegistration.h"
#include "platform/tasks/CancellationState.h"

namespace Engine {
class Object;
}

namespace Tasks {

/// A copyable view of a cancellation source, or of an owner object's lifetime. The empty token is never
/// canceled.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

    /// A token that reads as canceled once `owner` has been destroyed; an owner that is null or already
    /// gone gives a token that is canceled from the start.
    static CancellationToken OwnedBy(const Engine::Object* owner);

    bool IsCancellationRequested() const { return state_ && state_->IsCanceled(); }
    bool CanBeCanceled() const { return state_ != nullptr; }

    /// Runs `fn` when the token is canceled: at once when it already is. Owner tokens call back when the
    /// task scheduler notices the destroyed owner, before any continuation of that frame runs.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> fn) const;

    const std::shared_ptr<CancellationState>& State() const { return state_; }

private:
    std::shared_ptr<CancellationState> state_;
};

} // namespace Tasks
