#include "game/Scripts/Core.DuredeHouse/Architecture/HouseStory.h"

#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Log.h"

namespace Tovrin::Core::DuredeHouse::Architecture {

bool HouseStory::OpenDialogue(const Module::Dialogue::Architecture::DialogueSO* dialogue,
                              std::function<void()> onClosed, bool allowSkip) {
    auto* player = Engine::FindObjectOfType<IDialoguePlayer>();
    bool opened = false;
    if (!dialogue || dialogue->Scripts().empty())
        Engine::Log::Warning(std::string("House: the dialogue \"") + (dialogue ? dialogue->Name() : "none") +
                             "\" has no lines; going on without it");
    else if (!player)
        Engine::Log::Warning("House: no dialogue player; going on without \"" + dialogue->Name() + "\"");
    else
        opened = player->Open(dialogue, onClosed, allowSkip);
    if (!opened && onClosed)
        onClosed();
    return opened;
}

void HouseStory::OpenTooltip(const Module::Tooltip::Architecture::SO_Tooltip* tooltip, bool checkDisabled) {
    if (auto* player = Engine::FindObjectOfType<ITooltipPlayer>())
        player->Open(tooltip, checkDisabled);
}

void HouseStory::CloseTooltip() {
    if (auto* player = Engine::FindObjectOfType<ITooltipPlayer>())
        player->Close(nullptr);
}

bool HouseStory::SetEventEnable(const std::string& key, float delay, bool enable) {
    auto* target = Engine::FindObjectOfType<IDialogueEventSwitch>();
    if (!target)
        return false;
    target->SetEnable(key, delay, enable);
    return true;
}

} // namespace Tovrin::Core::DuredeHouse::Architecture
