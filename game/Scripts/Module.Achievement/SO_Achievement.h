#pragma once

#include <string>

#include "platform/engine/Asset.h"

namespace Tovrin::Module::Achievement {

/// One achievement. The same id, `SteamKey`, is reported on every platform; the other keys are authored
/// but not read.
class SO_Achievement : public Engine::Asset {
public:
    /// An editor note; not read.
    std::string memo;

    const std::string& SteamKey() const { return steamKey_; }
    void SetSteamKey(std::string key) { steamKey_ = std::move(key); }
    const std::string& GooglePlayKey() const { return googlePlayKey_; }
    void SetGooglePlayKey(std::string key) { googlePlayKey_ = std::move(key); }
    const std::string& AppStoreKey() const { return appStoreKey_; }
    void SetAppStoreKey(std::string key) { appStoreKey_ = std::move(key); }

    /// Reports the achievement through the achievement singleton when `SteamKey` is set and the singleton
    /// exists; otherwise nothing. Always false.
    bool CheckAndAchieve() const;

    void Reflect(Engine::Reflector& r) override;

private:
    std::string steamKey_;
    std::string googlePlayKey_;
    std::string appStoreKey_;
};

} // namespace Tovrin::Module::Achievement
