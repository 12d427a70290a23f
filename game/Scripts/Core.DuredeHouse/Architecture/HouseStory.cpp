/*
 * Routes the house's story requests to whichever player the scene offers. Each call looks first
 * for a scene object with the matching interface and otherwise turns to the singleton. Nothing is
 * cached, so the choice is made anew on every call.
 */
#include "game/Scripts/Core.DuredeHouse/Architecture/HouseStory.h"

#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/DialogueEventHandler.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Log.h"

namespace Tovrin::Core::DuredeHouse::Architecture {

bool HouseStory::OpenDialogue(const Module::Dialogue::Architecture::DialogueSO* dialogue,
                              std::function<void()> onClosed, bool allowSkip) {
    auto* player = Engine::FindObjectOfType<IDialoguePlayer>();
    Module::Dialogue::DialogueSingleton* story = nullptr;
    bool opened = false;
    // Tested before any player is asked, so the branches below can rely on a dialogue that exists
    // and has lines.
    if (!dialogue || dialogue->Scripts().empty()) {
        Engine::Log::Warning(std::string("House: the dialogue \"") + (dialogue ? dialogue->Name() : "none") +
                             "\" has no lines; going on without it");
    } else if (player) {
        // `onClosed` is passed as a copy, because it is still needed below if the player refuses.
        opened = player->Open(dialogue, onClosed, allowSkip);
    } else if (Module::Dialogue::DialogueSingleton::TryGetInstance(story)) {
        // The scene's own dialogue player, when nothing stands in for it.
        Module::Dialogue::DialogueSingleton::Open(dialogue, onClosed, allowSkip);
        // From here the singleton holds the callback; leaving this false would run it below as
        // well.
        opened = true;
    } else {
        Engine::Log::Warning("House: no dialogue player; going on without \"" + dialogue->Name() + "\"");
    }
    // Covers all three ways of not opening: no lines, a player that refused, and no player at all.
    // An empty callback is skipped, since calling one would throw.
    if (!opened && onClosed)
        onClosed();
    return opened;
}

void HouseStory::OpenTooltip(const Module::Tooltip::Architecture::SO_Tooltip* tooltip, bool checkDisabled) {
    if (auto* player = Engine::FindObjectOfType<ITooltipPlayer>())
        player->Open(tooltip, checkDisabled);
    else
        Module::Tooltip::TooltipSingleton::Open(tooltip, checkDisabled, nullptr);
}

// Passing null names no particular bubble, so whichever is open is closed.
void HouseStory::CloseTooltip() {
    if (auto* player = Engine::FindObjectOfType<ITooltipPlayer>())
        player->Close(nullptr);
    else
        Module::Tooltip::TooltipSingleton::Close(nullptr);
}

// The scene's switch wins; the handler is reached only when there is none.
bool HouseStory::SetEventEnable(const std::string& key, float delay, bool enable) {
    if (auto* target = Engine::FindObjectOfType<IDialogueEventSwitch>()) {
        target->SetEnable(key, delay, enable);
        return true;
    }
    Module::Dialogue::CustomEvent::DialogueEventHandler* events = nullptr;
    if (!Module::Dialogue::CustomEvent::DialogueEventHandler::TryGetInstance(events))
        return false;
    events->SetEnable(key, delay, enable);
    return true;
}

} // namespace Tovrin::Core::DuredeHouse::Architecture
