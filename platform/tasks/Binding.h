#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "platform/tasks/CancellationToken.h"

namespace Tasks {

/// What a wait is tied to: an owner object, a cancellation token, both or nothing. A tied wait whose
/// owner is gone (or whose token is canceled) never resumes its coroutine; it cancels it.
struct Binding {
    Binding() = default;
    Binding(const Engine::Object* owner) {
        if (owner)
            this->owner = owner->LivenessBlock();
        else
            ownerMissing = true;
    }
    Binding(CancellationToken token) : token(std::move(token)) {}

    bool IsBroken() const {
        return ownerMissing || (owner && !owner->alive) || token.IsCancellationRequested();
    }
    bool IsTied() const { return ownerMissing || owner || token.CanBeCanceled(); }

    std::shared_ptr<const Engine::Liveness> owner;
    CancellationToken token;
    /// Binding to a null owner: the owner counts as already gone.
    bool ownerMissing = false;
};

} // namespace Tasks
