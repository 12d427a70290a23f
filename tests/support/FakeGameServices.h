#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/IGameServices.h"

namespace Services::Testing {

/// Scriptable game services for tests: availability, the answer to a sign-in request, and what a report
/// does are set by the test; every request is recorded.
class FakeGameServices : public IGameServices {
public:
    /// What a sign-in request does.
    enum class SignInReply {
        Silent,  // no status arrives (until the test calls EmitStatus)
        Succeed, // signs in and reports Succeeded inside the request
        Fail,    // reports Failed with `signInError` inside the request
    };
    struct Report {
        std::string id;
        double percent = 0;
    };

    bool available = true;
    bool signedIn = false;
    SignInReply signInReply = SignInReply::Succeed;
    std::string signInError = "sign-in refused";
    /// A report throws this text instead of being taken.
    std::optional<std::string> reportThrows;
    /// A report's completion carries this error (and success false).
    std::optional<std::string> reportError;
    bool mayRate = false;

    int signInRequests = 0;
    std::vector<Report> reports;
    int reviewRequests = 0;
    int storePageOpens = 0;

    std::string_view Name() const override { return "fake"; }
    bool IsAvailable() const override { return available; }
    bool IsSignedIn() const override { return signedIn; }
    void RequestSignIn() override;
    void ReportAchievementProgress(const std::string& id, double percent, ReportCallback onComplete) override;
    bool MayRate() const override { return mayRate; }
    void RequestReview() override { ++reviewRequests; }
    void OpenStorePage() override { ++storePageOpens; }

    /// Sends a status report as the services would; Succeeded also signs the player in.
    void EmitStatus(SignInStatus status, std::optional<std::string> error = std::nullopt);
    /// The ids reported so far, in order.
    std::vector<std::string> ReportedIds() const;
};

/// Puts fake services in place for one test and the previous ones back afterwards.
class ScopedFakeGameServices {
public:
    ScopedFakeGameServices();
    ~ScopedFakeGameServices();
    ScopedFakeGameServices(const ScopedFakeGameServices&) = delete;
    ScopedFakeGameServices& operator=(const ScopedFakeGameServices&) = delete;

    FakeGameServices& operator*() const { return *fake_; }
    FakeGameServices* operator->() const { return fake_.get(); }

private:
    std::shared_ptr<FakeGameServices> fake_;
    std::shared_ptr<IGameServices> previous_;
};

} // namespace Services::Testing
