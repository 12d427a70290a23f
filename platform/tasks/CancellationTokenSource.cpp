/*
 * Fires the shared state at most once, even when callbacks re-enter.
 */
#include "platform/tasks/CancellationTokenSource.h"

namespace Tasks {

void CancellationTokenSource::Cancel() {
    if (state_->canceled)
        return;
    state_->Fire();
}

} // namespace Tasks
