/*
 * Requests a sign-in at start and lets start-up wait for the outcome. Start subscribes to the
 * status report and sends the request; the answer, or the timeout in its place, goes through
 * OnAuthStatusChange, which sets isInitialized. InitAsync polls that flag, so it ends whether
 * sign-in succeeded or not.
 */
#include "game/Scripts/Module.Mobile.Auth/MobileAuthSingleton.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/services/GameServices.h"
#include "platform/tasks/Awaiters.h"

namespace Tovrin::Module::Mobile::Auth {

ENGINE_REGISTER(MobileAuthSingleton);

namespace {
// The constant exists for its initializer, which registers the hook during static initialization;
// its value is not read.
[[maybe_unused]] const bool StartupHookRegistered =
    Engine::RegisterStartupHook([] { MobileAuthSingleton::Init(); });
} // namespace

void MobileAuthSingleton::Init() {
    Initialize();
}

Tasks::Task<bool> MobileAuthSingleton::InitAsync() {
    co_await Tasks::WaitUntil(
        [this] {
            // The wait checks the timeout itself and so does not depend on Update running.
            // Checking twice in a frame does no harm, as the first expiry sets isInitialized.
            CheckSignInTimeout();
            return isInitialized;
        },
        this);
    co_return true;
}

void MobileAuthSingleton::Start() {
    isInitialized = false;
    Unsubscribe();
    services_ = Services::GameServices::Current();
    // Listening begins before the request, so a status reported from within RequestSignIn is not
    // missed.
    statusListener_ = services_->StatusChanged().Add(
        *this, [this](Services::SignInStatus status, const std::optional<std::string>& error) {
            OnAuthStatusChange(status, error);
        });
    if (!services_->IsAvailable()) {
        Engine::Log::Info("Game services unavailable: playing signed out");
        isInitialized = true;
        return;
    }
    // Set before the request, so that an immediate answer clears it instead of being followed by a
    // new start time.
    requestedAt_ = Engine::Time::UnscaledTime();
    services_->RequestSignIn();
}

void MobileAuthSingleton::OnAuthStatusChange(Services::SignInStatus status,
                                             const std::optional<std::string>& error) {
    // Ends the timeout for this request. The listener stays, so a status that comes after the
    // timeout is still logged.
    requestedAt_.reset();
    if (error)
        Engine::Log::Error(std::string(FailedLoginText) + *error);
    else
        Engine::Log::Info(std::string("Game services sign-in completed: ") +
                          Services::SignInStatusName(status));
    isInitialized = true;
}

void MobileAuthSingleton::Update() {
    CheckSignInTimeout();
}

// Services that are available but never answer would hold start-up for ever; after the bound the wait
// ends as a failed sign-in would.
void MobileAuthSingleton::CheckSignInTimeout() {
    if (isInitialized || !requestedAt_)
        return;
    // A request made at 5.0 is still waited for at 14.5 and given up from 15.0 on. Unscaled time
    // keeps the bound running while the game's time is paused.
    if (Engine::Time::UnscaledTime() - *requestedAt_ < SignInTimeoutSeconds)
        return;
    OnAuthStatusChange(Services::SignInStatus::Failed, std::string("no sign-in status within 10 seconds"));
}

void MobileAuthSingleton::OnDestroy() {
    Unsubscribe();
}

void MobileAuthSingleton::Unsubscribe() {
    // The listener is released first, while services_ still holds the object it was added to.
    statusListener_.Reset();
    services_.reset();
}

} // namespace Tovrin::Module::Mobile::Auth
