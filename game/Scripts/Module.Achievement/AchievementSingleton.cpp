#include "game/Scripts/Module.Achievement/AchievementSingleton.h"

#include <optional>
#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/services/GameServices.h"

namespace Tovrin::Module::Achievement {

ENGINE_REGISTER(AchievementSingleton);

bool AchievementSingleton::CheckAndAchieve(const std::string& key) {
    try {
        const auto& services = Services::GameServices::Current();
        if (services->IsAvailable() && services->IsSignedIn())
            services->ReportAchievementProgress(key, 100.0, [](bool, const std::optional<std::string>&) {});
    } catch (...) {
        // A report is a courtesy to the platform: its failure must never reach gameplay.
    }
    return false;
}

} // namespace Tovrin::Module::Achievement
