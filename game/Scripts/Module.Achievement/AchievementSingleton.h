#pragma once

#include <string>

#include "framework/Runtime/Core/MonoSingleton.h"

namespace Tovrin::Module::Achievement {

/// Reports earned achievements to the game services while the player is signed in. Nothing is queued:
/// an achievement earned signed out is not reported, and one earned again is reported again.
class AchievementSingleton : public Brasko::Core::MonoSingleton<AchievementSingleton> {
public:
    /// Reports `key` as 100 percent complete when the services are available and signed in; a failure
    /// on the way changes nothing. Always false.
    bool CheckAndAchieve(const std::string& key);
};

} // namespace Tovrin::Module::Achievement
