/*
 * Holds what the tooltip triggers share: arming on enable, firing once, and recording the bubble
 * as seen when the level is cleared. A derived trigger calls the base OnEnable, stores its own
 * subscription in listener_ and calls OnEvent when its condition holds.
 */
#include "game/Scripts/Module.Tooltip/Component/_Base/TooltipPlayerBase.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Module::Tooltip::Component::_Base {

void TooltipPlayerBase::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("enableMode", enableMode);
    r.Field("tooltip", tooltip);
    r.Field("delay", delay);
    r.Field("onGameCleared", onGameCleared);
}

// Looks the save holder up on first use and keeps it; a null result is not kept, so the next call
// tries again.
SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial* TooltipPlayerBase::Tutorial() {
    if (!_tutorial)
        _tutorial = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<
            SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial>();
    return _tutorial;
}

void TooltipPlayerBase::OnEnable() {
    if (onGameCleared)
        clearedListener_ = onGameCleared->AddListener(*this, [this] { OnGameCleared(); });
    isDone = false;
}

void TooltipPlayerBase::OnDisable() {
    // Assigning empty subscriptions lets go of both listeners, so a disabled trigger neither fires
    // nor records a clear.
    clearedListener_ = {};
    listener_ = {};
}

void TooltipPlayerBase::OnEvent() {
    if (isDone)
        return;
    // Set before the checks below, so a trigger whose bubble is missing or already seen is used up
    // too, until it is enabled again.
    isDone = true;
    // May be null in Disable mode, where Close then shuts whichever bubble shows.
    const Architecture::SO_Tooltip* data = tooltip;
    // Not tied to the trigger: the delayed open or close happens even if the trigger goes meanwhile.
    if (enableMode == EnableMode::Enable) {
        if (!data)
            return;
        if (auto* tutorial = Tutorial(); tutorial && tutorial->IsDisabled(data->Name()))
            return;
        ::Tween::Sequence::Create().InsertCallback(delay,
                                                   [data] { TooltipSingleton::Open(data, false, nullptr); });
    } else {
        ::Tween::Sequence::Create().InsertCallback(delay, [data] { TooltipSingleton::Close(data); });
    }
}

void TooltipPlayerBase::OnGameCleared() {
    if (enableMode != EnableMode::Enable || !tooltip || tooltip->Name().empty())
        return;
    if (auto* tutorial = Tutorial())
        tutorial->CheckTutorialDisabledAndSet(tooltip->Name());
}

} // namespace Tovrin::Module::Tooltip::Component::_Base
