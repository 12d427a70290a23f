#pragma once

#include <vector>

#include "game/Scripts/Module.UI.Popup/Setting/Base/IOptionModifier.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Brasko::Module::UI::Toggle {
class ToggleBtnGroup;
}

namespace Tovrin::Module::UI::Popup::Setting {

/// The language row: one toggle per entry of `langList` (language values as stored, English 10, Korean 23).
class OptionModifier_Locale : public Engine::Behaviour, public Base::IOptionModifier {
public:
    Engine::Ref<Brasko::Module::UI::Toggle::ToggleBtnGroup> group;
    std::vector<int> langList;
    int currLang = 10;
    int currIndex = 0;

    /// A current language missing from the list selects the first entry.
    void OnPreEnable() override;
    void OnToggle(int id);
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::UI::Popup::Setting
