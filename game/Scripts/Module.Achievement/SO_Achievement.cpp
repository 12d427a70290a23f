/*
 * Exposes an achievement asset's note and platform keys to reflection, and passes the Steam key to
 * the reporting singleton when a check is made.
 */
#include "game/Scripts/Module.Achievement/SO_Achievement.h"

#include "game/Scripts/Module.Achievement/AchievementSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Achievement {

ENGINE_REGISTER(SO_Achievement);

void SO_Achievement::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("memo", memo);
    r.Field("SteamKey", steamKey_);
    r.Field("GooglePlayKey", googlePlayKey_);
    r.Field("AppStoreKey", appStoreKey_);
}

bool SO_Achievement::CheckAndAchieve() const {
    AchievementSingleton* singleton = nullptr;
    // The key is tested first, so an asset without one skips the singleton lookup.
    if (!steamKey_.empty() && AchievementSingleton::TryGetInstance(singleton))
        singleton->CheckAndAchieve(steamKey_);
    return false;
}

} // namespace Tovrin::Module::Achievement
