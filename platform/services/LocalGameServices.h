#pragma once

#include <filesystem>

#include "platform/services/IGameServices.h"

namespace Services {

/// Game services that live on this machine: available, the player is signed in as soon as sign-in is
/// requested, and every achievement report is appended as one JSON line to a file in the data folder.
class LocalGameServices : public IGameServices {
public:
    static constexpr const char* ReportsFileName = "achievements.jsonl";

    /// `folder` holds the reports file; empty: the engine's persistent data folder at the time of a report.
    explicit LocalGameServices(std::filesystem::path folder = {});

    std::string_view Name() const override { return "local"; }
    bool IsAvailable() const override { return true; }
    bool IsSignedIn() const override { return signedIn_; }
    /// Signs in and reports success inside the call.
    void RequestSignIn() override;
    /// Appends {"id": ..., "percent": ..., "utc": seconds} as one line; the callback gets the outcome.
    void ReportAchievementProgress(const std::string& id, double percent, ReportCallback onComplete) override;
    bool MayRate() const override { return true; }
    void RequestReview() override;
    void OpenStorePage() override;

    /// The file the reports go to.
    std::filesystem::path ReportsPath() const;

private:
    std::filesystem::path folder_;
    bool signedIn_ = false;
};

} // namespace Services
