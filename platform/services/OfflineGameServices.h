#pragma once

#include "platform/services/IGameServices.h"

namespace Services {

/// No game services: nothing signs in and nothing is reported. The game's default, so that start-up never
/// waits for a sign-in.
class OfflineGameServices : public IGameServices {
public:
    std::string_view Name() const override { return "offline"; }
    bool IsAvailable() const override { return false; }
    bool IsSignedIn() const override { return false; }
    /// Reports nothing: unavailable services have no status to give.
    void RequestSignIn() override {}
    /// Completes at once as not taken.
    void ReportAchievementProgress(const std::string& id, double percent, ReportCallback onComplete) override;
    bool MayRate() const override { return false; }
    void RequestReview() override {}
    /// Logs that there is no store to open.
    void OpenStorePage() override;
};

} // namespace Services
