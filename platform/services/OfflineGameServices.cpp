/*
 * Answers requests without any services behind them.
 */
#include "platform/services/OfflineGameServices.h"

#include "platform/engine/Log.h"

namespace Services {

void OfflineGameServices::ReportAchievementProgress(const std::string&, double, ReportCallback onComplete) {
    // The callback is optional; when given, it runs before this returns, so no caller waits.
    if (onComplete)
        onComplete(false, std::string("game services are not available"));
}

void OfflineGameServices::OpenStorePage() {
    Engine::Log::Info("Game services (offline): no store page to open");
}

} // namespace Services
