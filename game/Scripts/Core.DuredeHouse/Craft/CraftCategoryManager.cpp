/*
 * Each time the component is enabled, it reads the stored states of the listed pieces from the
 * house save and switches the two optional tabs on or off by them. The button group is refreshed
 * last, once both tabs have their new active flags. Without a house save both tabs are hidden.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/CraftCategoryManager.h"

#include <algorithm>

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::DuredeHouse::Craft {

ENGINE_REGISTER(CraftCategoryManager);

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;

void CraftCategoryManager::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("btnGroup", btnGroup);
    r.Field("skinCategory", skinCategory);
    r.Field("skinActiveFurnitureList", skinActiveFurnitureList);
    r.Field("petCategory", petCategory);
    r.Field("petActiveFurnitureList", petActiveFurnitureList);
}

bool CraftCategoryManager::AnyEarned(const std::vector<const Scriptable::SO_FurnitureData*>& pieces) const {
    if (!_houseDataHolder)
        return false;
    return std::ranges::any_of(pieces, [this](const auto* piece) {
        const auto state = piece ? _houseDataHolder->GetFurnitureState(piece->NameKey()) : std::nullopt;
        // NotCrafted is 1, so a stored 1, 2 or 3 counts as earned. A null piece or one without a
        // stored state does not count, and an empty list gives false.
        return state && *state >= Enum::FurnitureState::NotCrafted;
    });
}

void CraftCategoryManager::OnEnable() {
    if (!_houseDataHolder.WasSet())
        _houseDataHolder = Saves::Get<SaveDataHolder_House>();
    if (skinCategory)
        skinCategory->SetActive(AnyEarned(skinActiveFurnitureList));
    if (petCategory)
        petCategory->SetActive(AnyEarned(petActiveFurnitureList));
    if (btnGroup)
        btnGroup->Refresh();
}

} // namespace Tovrin::Core::DuredeHouse::Craft
