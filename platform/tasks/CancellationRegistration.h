#pragma once

#include <cstdint>
#include <memory>

#include "platform/tasks/CancellationState.h"

namespace Tasks {

/// A callback registered on a cancellation token. It is removed when the registration is destroyed, so a
/// component that keeps its registration as a member is never called back after it is gone.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Unregister(); }

    /// Removes the callback now; nothing happens when it already ran or was removed.
    void Unregister();

private:
    std::weak_ptr<CancellationState> state_;
    std::uint64_t id_ = 0;
};

} // namespace Tasks
