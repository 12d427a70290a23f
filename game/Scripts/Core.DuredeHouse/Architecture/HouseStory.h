#pragma once

#include <functional>
#include <string>

namespace Tovrin::Module::Dialogue::Architecture {
class DialogueSO;
}
namespace Tovrin::Module::Tooltip::Architecture {
class SO_Tooltip;
}

namespace Tovrin::Core::DuredeHouse::Architecture {

/// What the house asks of the story's players (the dialogue player, the guide bubbles, the dialogue's
/// scene switches). A scene object that implements one stands in for the story's own singleton
/// (DialogueSingleton, TooltipSingleton, DialogueEventHandler); without either the house goes on without it.
class IDialoguePlayer {
public:
    virtual ~IDialoguePlayer() = default;
    /// Opens a dialogue; false when it cannot (then `onClosed` is never called).
    virtual bool Open(const Module::Dialogue::Architecture::DialogueSO* dialogue,
                      std::function<void()> onClosed, bool allowSkip) = 0;
};

class ITooltipPlayer {
public:
    virtual ~ITooltipPlayer() = default;
    virtual void Open(const Module::Tooltip::Architecture::SO_Tooltip* tooltip, bool checkDisabled) = 0;
    /// Closes the guide bubble (none: whichever is open).
    virtual void Close(const Module::Tooltip::Architecture::SO_Tooltip* tooltip) = 0;
};

class IDialogueEventSwitch {
public:
    virtual ~IDialogueEventSwitch() = default;
    virtual void SetEnable(const std::string& key, float delay, bool enable) = 0;
};

class HouseStory {
public:
    HouseStory() = delete;
    /// Opens a dialogue, or, when it cannot open (no player, no lines), calls `onClosed` at once so
    /// that nothing waits for a dialogue that never comes. Returns whether it opened.
    static bool OpenDialogue(const Module::Dialogue::Architecture::DialogueSO* dialogue,
                             std::function<void()> onClosed, bool allowSkip);
    static void OpenTooltip(const Module::Tooltip::Architecture::SO_Tooltip* tooltip, bool checkDisabled);
    static void CloseTooltip();
    /// False when there is no switch to ask.
    static bool SetEventEnable(const std::string& key, float delay, bool enable);
};

} // namespace Tovrin::Core::DuredeHouse::Architecture
