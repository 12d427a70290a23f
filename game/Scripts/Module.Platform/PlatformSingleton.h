#pragma once

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Module.Initialization/Base/IInitRequired.h"
#include "game/Scripts/Module.UI.Popup/Data/PlatformFlag.h"

namespace Tovrin::Module::Platform {

/// Knows which platform this build is for. The platform is a build setting, not detected at run time.
class PlatformSingleton : public Brasko::Core::MonoSingleton<PlatformSingleton>,
                          public Brasko::Module::Initialization::Base::IInitRequired {
public:
    /// The one value a build for another platform changes.
    static constexpr UI::Popup::Data::PlatformFlag BuildPlatform = UI::Popup::Data::PlatformFlag::Android;

    UI::Popup::Data::PlatformFlag CurrPlatform() const { return currPlatform_; }
    void SetCurrPlatform(UI::Popup::Data::PlatformFlag platform) { currPlatform_ = platform; }

    void Init() override;
    /// Sets and returns the build's platform.
    UI::Popup::Data::PlatformFlag PlatformCheck();

private:
    // 0 until Init or PlatformCheck has run.
    UI::Popup::Data::PlatformFlag currPlatform_{};
};

} // namespace Tovrin::Module::Platform
