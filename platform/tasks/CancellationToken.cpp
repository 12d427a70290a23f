/*
 * Builds owner-bound tokens, which the scheduler polls, and adds callbacks to the state a token
 * shares with its source.
 */
#include "platform/tasks/CancellationToken.h"

#include "platform/engine/Object.h"
#include "platform/tasks/Scheduler.h"

namespace Tasks {

CancellationToken CancellationToken::OwnedBy(const Engine::Object* owner) {
    auto state = std::make_shared<CancellationState>();
    if (!owner || !owner->IsAlive()) {
        state->canceled = true;
        return CancellationToken(state);
    }
    state->owner = owner->LivenessBlock();
    Scheduler::WatchOwnerToken(state);
    return CancellationToken(state);
}

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
    if (!state_ || !fn)
        return {};
    // An owner already destroyed but not yet polled counts too, so fn runs inside this call and
    // nothing is left to unregister.
    if (state_->IsCanceled()) {
        fn();
        return {};
    }
    std::uint64_t id = state_->nextCallbackId++;
    state_->callbacks.push_back({id, std::move(fn)});
    return CancellationRegistration(state_, id);
}

} // namespace Tasks
