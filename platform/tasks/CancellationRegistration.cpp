/*
 * Moves and withdraws a callback's registration, holding the shared state only weakly.
 */
#include "platform/tasks/CancellationRegistration.h"

#include <algorithm>

namespace Tasks {

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Without this, the callback held until now would stay registered with no handle left to
        // remove it.
        Unregister();
        state_ = std::move(other.state_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void CancellationRegistration::Unregister() {
    if (auto state = state_.lock())
        std::erase_if(state->callbacks, [this](const CancellationState::Callback& c) { return c.id == id_; });
    state_.reset();
    id_ = 0;
}

} // namespace Tasks
