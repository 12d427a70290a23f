#pragma once

#include "game/Scripts/Module.UI.Popup/Setting/Base/IOptionModifier.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Brasko::Module::UI::Toggle {
class ToggleBtnGroup;
}

namespace Tovrin::Module::UI::Popup::Setting {

/// The screen row: full screen (0) at the display's largest mode, or a maximized window (1).
class OptionModifier_FullscreenSwitch : public Engine::Behaviour, public Base::IOptionModifier {
public:
    Engine::Ref<Brasko::Module::UI::Toggle::ToggleBtnGroup> group;
    bool printLog = false;

    void OnPreEnable() override;
    void OnToggle(int id);
    void Log(int id) { (void)id; }
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::UI::Popup::Setting
