#pragma once

#include <memory>

#include "platform/tasks/CancellationToken.h"

namespace Tasks {

/// The side that cancels. Canceling runs the tokens' callbacks at once; waits that use one of its tokens
/// end canceled at the scheduler's next pass, without resuming their coroutines.
class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }
    /// Idempotent: the callbacks run only the first time.
    void Cancel();
    bool IsCancellationRequested() const { return state_->IsCanceled(); }

private:
    std::shared_ptr<CancellationState> state_;
};

} // namespace Tasks
