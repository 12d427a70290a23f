#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Module.Initialization/Base/IAsyncInitRequired.h"
#include "platform/services/IGameServices.h"

namespace Tovrin::Module::Mobile::Auth {

/// Signs the player in to the game services at start-up. Its start-up step ends with the first sign-in
/// status, at once when the services are unavailable, and after `SignInTimeoutSeconds` without a status
/// as if sign-in had failed; it never fails start-up.
class MobileAuthSingleton : public Brasko::Core::MonoSingleton<MobileAuthSingleton>,
                            public Brasko::Module::Initialization::Base::IAsyncInitRequired {
public:
    /// Unscaled seconds a sign-in may stay unanswered before start-up goes on without it.
    static constexpr double SignInTimeoutSeconds = 10.0;
    static constexpr std::string_view FailedLoginText = "Failed login with error : ";

    /// A sign-in status has arrived, or the services are unavailable.
    bool IsInitialized() const { return isInitialized; }

    /// Waits, checking each frame, until IsInitialized; always true.
    Tasks::Task<bool> InitAsync() override;
    /// Forgets the registered instance; run at the engine's earliest start-up hook.
    static void Init();
    /// The services' sign-in status report.
    void OnAuthStatusChange(Services::SignInStatus status, const std::optional<std::string>& error);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckSignInTimeout();
    void Unsubscribe();

    bool isInitialized = false;
    std::shared_ptr<Services::IGameServices> services_;
    Engine::Subscription statusListener_;
    // Unscaled time of the sign-in request; none while no request waits for an answer.
    std::optional<double> requestedAt_;
};

} // namespace Tovrin::Module::Mobile::Auth
