#pragma once

#include "game/Scripts/Module.UI.Popup/Data/PlatformFlag.h"
#include "platform/engine/Behaviour.h"

namespace Tovrin::Module::UI::Popup::Setting::Base {

/// One row of the settings popup, shown only on the platforms of its mask.
class OptionModule : public Engine::Behaviour {
public:
    Data::PlatformFlag activePlatform = static_cast<Data::PlatformFlag>(0);

    /// On a platform of the mask: every modifier of the row loads its value, then the row shows; otherwise
    /// the row hides and its modifiers are not asked.
    void Activate(Data::PlatformFlag platform);

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::UI::Popup::Setting::Base
