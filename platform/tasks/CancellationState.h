#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace Tasks {

/// Shared by a cancellation source and its tokens. An owner-bound state is also canceled once its owner
/// object has been destroyed; that is noticed when the task scheduler next polls it.
struct CancellationState {
    struct Callback {
        std::uint64_t id;
        std::function<void()> fn;
    };

    bool canceled = false;
    std::shared_ptr<const Engine::Liveness> owner;
    std::vector<Callback> callbacks;
    std::uint64_t nextCallbackId = 1;

    bool IsCanceled() const { return canceled || (owner && !owner->alive); }

    /// Marks the state canceled and runs its callbacks once, in registration order.
    void Fire() {
        canceled = true;
        auto pending = std::move(callbacks);
        callbacks.clear();
        for (auto& c : pending)
            if (c.fn)
                c.fn();
    }
};

} // namespace Tasks
