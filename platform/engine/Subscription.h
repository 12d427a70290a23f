#pragma once

#include <functional>
#include <utility>

namespace Engine {

/// A registered listener's handle, returned by every add-listener call of the platform. Move-only; the
/// listener is removed when the subscription is destroyed, reset or assigned over, so a component keeps
/// one as a member and drops it in one line:
///   void OnEnable() override { onSteps_ = steps->AddListener(Engine::Bind(this, &Hud::OnSteps)); }
///   void OnDisable() override { onSteps_.Reset(); }
/// Ending a subscription after its source is gone is safe and does nothing. Release() keeps the listener
/// for as long as its source lives (hooks that modules register once for the whole run).
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    /// `remove` runs once, when the subscription ends; it must tolerate a source that is already gone.
    explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    /// Removes the listener now; later calls do nothing.
    void Reset() {
        if (auto remove = std::exchange(remove_, nullptr))
            remove();
    }
    /// Gives up the handle and leaves the listener registered.
    void Release() { remove_ = nullptr; }
    /// Whether this subscription still holds a listener.
    bool Active() const { return static_cast<bool>(remove_); }
    explicit operator bool() const { return Active(); }

private:
    std::function<void()> remove_;
};

} // namespace Engine
