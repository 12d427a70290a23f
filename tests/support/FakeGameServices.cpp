/*
 * Implements the scripted replies of the fake services and the scope that installs them. Replies
 * come synchronously, inside the request itself, so a test needs no frame steps to see them.
 */
#include "support/FakeGameServices.h"

#include <stdexcept>

#include "platform/services/GameServices.h"

namespace Services::Testing {

void FakeGameServices::RequestSignIn() {
    ++signInRequests;
    switch (signInReply) {
    case SignInReply::Silent:
        break;
    case SignInReply::Succeed:
        EmitStatus(SignInStatus::Succeeded);
        break;
    case SignInReply::Fail:
        EmitStatus(SignInStatus::Failed, signInError);
        break;
    }
}

void FakeGameServices::ReportAchievementProgress(const std::string& id, double percent,
                                                 ReportCallback onComplete) {
    // Thrown before the report is recorded, so a throwing report leaves no entry in reports. One
    // that completes with reportError is still recorded.
    if (reportThrows)
        throw std::runtime_error(*reportThrows);
    reports.push_back(Report{id, percent});
    if (onComplete)
        onComplete(!reportError.has_value(), reportError);
}

void FakeGameServices::EmitStatus(SignInStatus status, std::optional<std::string> error) {
    // Set before the status is raised, so that a listener asking IsSignedIn already gets true. A
    // failure leaves the flag as it was.
    if (status == SignInStatus::Succeeded)
        signedIn = true;
    RaiseStatus(status, error);
}

std::vector<std::string> FakeGameServices::ReportedIds() const {
    std::vector<std::string> ids;
    for (const auto& r : reports)
        ids.push_back(r.id);
    return ids;
}

ScopedFakeGameServices::ScopedFakeGameServices()
    : fake_(std::make_shared<FakeGameServices>()), previous_(GameServices::Current()) {
    // The previous services were read in the initializer list, before this call replaces them.
    GameServices::Use(fake_);
}

ScopedFakeGameServices::~ScopedFakeGameServices() {
    GameServices::Use(previous_);
}

} // namespace Services::Testing
