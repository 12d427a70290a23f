#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Signal.h"
#include "platform/services/SignInStatus.h"

namespace Services {

/// The platform's game services as the game sees them: sign-in, achievement reports and the store.
/// Every callback and status report arrives on the main thread.
class IGameServices {
public:
    using StatusSignal = Engine::Signal<SignInStatus, const std::optional<std::string>&>;
    /// Called once per report: whether the services took it, and their error text when they did not.
    using ReportCallback = std::function<void(bool success, const std::optional<std::string>& error)>;

    virtual ~IGameServices() = default;

    /// A short name for logs and the command line ("offline", "local").
    virtual std::string_view Name() const = 0;
    /// Whether the services exist on this device at all; unavailable services never sign in.
    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    /// Asks to sign the player in; the outcome arrives as a status report (possibly inside this call).
    virtual void RequestSignIn() = 0;
    /// Reports an achievement's progress in percent; `onComplete` runs once with the outcome.
    virtual void ReportAchievementProgress(const std::string& id, double percent,
                                           ReportCallback onComplete) = 0;

    /// Whether the player may be asked for a store rating now.
    virtual bool MayRate() const = 0;
    /// Asks for the store rating at once, without a confirmation step of the services' own.
    virtual void RequestReview() = 0;
    /// Opens the game's page in the store.
    virtual void OpenStorePage() = 0;

    /// Sign-in status reports: the status and the error text, or none.
    StatusSignal& StatusChanged() { return statusChanged_; }

protected:
    void RaiseStatus(SignInStatus status, const std::optional<std::string>& error) {
        statusChanged_.Raise(status, error);
    }

private:
    StatusSignal statusChanged_;
};

} // namespace Services
