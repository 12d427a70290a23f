/*
 * Opens the extra dialogue or tooltip that follows an entry into the house. The dialogue part
 * passes through several gates and opens at most one dialogue per call; if the mission popup is in
 * the way, the popup's closing event runs the same method again with the remembered level. The
 * tooltip part keeps no state and only compares the entry's level with its target.
 */
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.DuredeHouse/Architecture/HouseStory.h"
#include "game/Scripts/Core.DuredeHouse/PostDecorator/PostDeco_DialogueTip.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"
#include "game/Scripts/SharedVariables/HouseReturnTypeVariable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/shared/Event.h"

namespace Tovrin::Core::DuredeHouse::PostDecorator {

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using Architecture::HouseReturnType;
using namespace Tovrin::Module::SaveLoad::SaveDataHolder;

ENGINE_REGISTER(PostDeco_DialogueTip);
ENGINE_REGISTER(PostDeco_Tooltip);

// currMaxLevel is left out because it is not a setting: OnPostHouseEnter fills it at run time.
void PostDeco_DialogueTip::Reflect(Engine::Reflector& r) {
    HousePostDecorator::Reflect(r);
    r.Field("onMissionSelectPopupClosed", onMissionSelectPopupClosed);
    r.Field("missionSelectPopup", missionSelectPopup);
    r.Field("houseReturnType", houseReturnType);
    r.Field("minLevel", minLevel);
    r.Field("onFirstReturnDlg", onFirstReturnDlg);
    r.Field("onReturnAgainDlg", onReturnAgainDlg);
    r.Method("OnMissionSelectPopupClosed", &PostDeco_DialogueTip::OnMissionSelectPopupClosed);
}

void PostDeco_DialogueTip::OnEnable() {
    if (onMissionSelectPopupClosed)
        closed_ = onMissionSelectPopupClosed->AddListener(*this, [this] { OnMissionSelectPopupClosed(); });
}

void PostDeco_DialogueTip::OnDisable() {
    // Replacing the subscription with an empty one ends the listening that OnEnable began.
    closed_ = {};
}

void PostDeco_DialogueTip::OnPostHouseEnter(const Puzzle::Data::SO_LevelData* level) {
    // Stored before any early return, so that OnMissionSelectPopupClosed can try again with the
    // same level.
    currMaxLevel = level;
    // A missing variable reads as None, which does not hold the tip back; only the two forced
    // returns do.
    const HouseReturnType how = houseReturnType ? houseReturnType->Value() : HouseReturnType::None;
    if (how == HouseReturnType::HouseForced || how == HouseReturnType::MissionSelectForced)
        return;
    if (missionSelectPopup && missionSelectPopup->ActiveSelf())
        return;
    auto* levels = Saves::Get<SaveDataHolder_Level>();
    auto* tutorial = Saves::Get<SaveDataHolder_Tutorial>();
    // All the gates come before the tutorial checks below, since those checks also mark a dialogue
    // as used; a blocked entry must not use one up.
    if (!levels || !tutorial || levels->GetLevelIndex(level) < levels->GetLevelIndex(minLevel))
        return;
    const Module::Dialogue::Architecture::DialogueSO* dialogue = nullptr;
    if (onFirstReturnDlg && !tutorial->CheckTutorialDisabledAndSet(onFirstReturnDlg->Name()))
        dialogue = onFirstReturnDlg;
    else if (onReturnAgainDlg && !tutorial->CheckTutorialDisabledAndSet(onReturnAgainDlg->Name()))
        dialogue = onReturnAgainDlg;
    if (dialogue)
        Architecture::HouseStory::OpenDialogue(dialogue, nullptr, true);
}

// Does nothing until an entry has supplied a level. The popup must already be inactive when the
// event arrives, or the retry stops at the ActiveSelf check.
void PostDeco_DialogueTip::OnMissionSelectPopupClosed() {
    if (currMaxLevel)
        OnPostHouseEnter(currMaxLevel);
}

void PostDeco_Tooltip::Reflect(Engine::Reflector& r) {
    HousePostDecorator::Reflect(r);
    r.Field("targetLevel", targetLevel);
    r.Field("tooltip", tooltip);
}

void PostDeco_Tooltip::OnPostHouseEnter(const Puzzle::Data::SO_LevelData* currMaxLevel) {
    // The null check keeps an unset target from matching an entry without a level.
    if (currMaxLevel && currMaxLevel == targetLevel)
        Architecture::HouseStory::OpenTooltip(tooltip, true);
}

} // namespace Tovrin::Core::DuredeHouse::PostDecorator
