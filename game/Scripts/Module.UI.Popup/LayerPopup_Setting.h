#pragma once

#include <string>
#include <vector>

#include "framework/Runtime/Module.UI.Popup/Data/ModalOpenOption.h"
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Default.h"
#include "game/Scripts/Module.UI.Popup/Data/PlatformFlag.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Label;
}
namespace Brasko::Module::Localization::Helper {
class LocalizedLabel;
}
namespace Tovrin::SharedVariables {
class HouseReturnTypeVariable;
}
namespace Tovrin::Module::UI::Popup::Setting::Base {
class OptionModule;
}

namespace Tovrin::Module::UI::Popup {

/// The settings popup: the rows of the build's platform, each loaded as it opens; the current level's name
/// and mission; the ways back to the house and to mission select (once the tutorial is cleared); and quit,
/// asked through the modal.
class LayerPopup_Setting : public Brasko::Module::UI::Popup::Layer::LayerPopup_Default {
public:
    std::string houseScn = "DuredeHouse";
    SharedVariables::HouseReturnTypeVariable* houseReturnType = nullptr;
    Data::PlatformFlag currPlatform = Data::PlatformFlag::Android;
    std::vector<Engine::Ref<Setting::Base::OptionModule>> options;
    Brasko::Module::UI::Popup::Data::ModalOpenOption quitOption;
    Engine::Ref<Engine::GameObject> btnGroup;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> missionLabel;
    Engine::Ref<Engine::UI::Label> levelLabel;

    void OnPreOpen(const std::any& param) override;
    void OnClickBackToHouse(bool enableLevelSelect);
    void OnClickQuit();
    /// Refused while the quit question shows or another popup lies above this one.
    void Close() override;

    void Reflect(Engine::Reflector& r) override;

private:
    static Tasks::Task<void> Quit(Brasko::Module::UI::Popup::Data::ModalOpenOption option);
};

} // namespace Tovrin::Module::UI::Popup
