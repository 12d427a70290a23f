#pragma once

#include <string>

#include "framework/Runtime/Module.UI.Popup/Data/ModalOpenOption.h"
#include "game/Scripts/Module.UI.Popup/Data/PlatformFlag.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/shared/Variable.h"
#include "platform/tasks/Task.h"

namespace Brasko::Module::Localization::Helper {
class LocalizedLabel;
}

namespace Tovrin::Core::Flow {

/// The title: the start label for the platform, the ending popup once after the ending, and the start
/// button leading into the puzzle or the house, as the current level asks. Locked until its entrance has
/// finished, and for good after the first accepted press.
class TitleFlowHandler : public Engine::Behaviour {
public:
    Shared::BoolVariable* isPausedByUI = nullptr;
    std::string puzzleScn = "Puzzle";
    std::string duredeHouseScn = "DuredeHouse";
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> localizedLabel;
    Engine::SerializableDictionary<Module::UI::Popup::Data::PlatformFlag, std::string> localeKey;
    Brasko::Module::UI::Popup::Data::ModalOpenOption endingModalOption;

    bool IsLocked() const { return isLocked_; }
    void OnClickStart();
    void StartGame();

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;

private:
    static Tasks::Task<void> Entrance(Engine::Ref<TitleFlowHandler> self);

    bool isLocked_ = true;
};

} // namespace Tovrin::Core::Flow
