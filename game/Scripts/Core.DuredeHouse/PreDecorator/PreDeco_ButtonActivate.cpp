/*
 * Decides, before the house is entered, whether the heart icon and the craft button are active.
 * The icon depends on level order and the button on a tutorial record, and the two are handled
 * independently, so either object may be left unset.
 */
#include "game/Scripts/Core.DuredeHouse/PreDecorator/PreDeco_ButtonActivate.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::DuredeHouse::PreDecorator {

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;

ENGINE_REGISTER(PreDeco_ButtonActivate);

void PreDeco_ButtonActivate::Reflect(Engine::Reflector& r) {
    HousePreDecorator::Reflect(r);
    r.Field("heartIcon", heartIcon);
    r.Field("craftBtn", craftBtn);
    r.Field("heatUnlockLevel", heatUnlockLevel);
    r.Field("firstEarnedDialogue", firstEarnedDialogue);
}

void PreDeco_ButtonActivate::OnPreHouseEnter(const Puzzle::Data::SO_LevelData* currMaxLevel) {
    using namespace Tovrin::Module::SaveLoad::SaveDataHolder;
    // Compares places in the level list and includes the unlock level: if that is at index 4,
    // index 3 hides the icon and 4 shows it. Without a level save the icon keeps the state it
    // already had.
    if (auto* levels = Saves::Get<SaveDataHolder_Level>(); levels && heartIcon)
        heartIcon->SetActive(levels->GetLevelIndex(currMaxLevel) >= levels->GetLevelIndex(heatUnlockLevel));
    if (craftBtn) {
        auto* tutorial = Saves::Get<SaveDataHolder_Tutorial>();
        // Unlike the icon, the button is switched off when its save or its dialogue is missing. It
        // appears only once the dialogue's name is marked as disabled in the tutorial save.
        craftBtn->SetActive(tutorial && firstEarnedDialogue &&
                            tutorial->IsDisabled(firstEarnedDialogue->Name()));
    }
}

} // namespace Tovrin::Core::DuredeHouse::PreDecorator
