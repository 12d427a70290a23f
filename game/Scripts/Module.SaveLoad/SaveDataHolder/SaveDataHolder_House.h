#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Runtime/Module.SaveLoad/SaveDataHolder/SaveDataHolderBaseT.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Module.Achievement/SO_Achievement.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_House.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {

/// The cats earned and the state of every furniture piece, stored under the piece's name key.
class SaveDataHolder_House
    : public Brasko::Module::SaveLoad::SaveDataHolder::SaveDataHolderBaseT<SaveData::SaveData_House> {
public:
    using CatFlag = Core::DuredeHouse::CatFSM::Architecture::CatFlag;
    using FurnitureState = Core::DuredeHouse::Craft::Enum::FurnitureState;
    using Furniture = Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;
    using Achievement = Module::Achievement::SO_Achievement;

    const Achievement* achv_catDaisy = nullptr;
    const Achievement* achv_catAll = nullptr;
    /// Every piece, for the all-furniture check; built-in pieces are not counted there.
    std::vector<const Furniture*> allFurniture;
    /// Reported on every craft.
    const Achievement* achv_furnitureFirst = nullptr;
    const Achievement* achv_furnitureAll = nullptr;

    /// Every one of the seven cats in `cats` has been earned (true for no cats).
    bool IsCatEarned(CatFlag cats) const;
    /// Earns each cat of `cats` not yet earned, reporting the Daisy and all-cats achievements.
    void EarnCat(CatFlag cats);
    /// The stored state, or none when the piece was never earned.
    std::optional<FurnitureState> GetFurnitureState(const std::string& nameKey) const;
    /// A collectible was picked up: a piece not yet earned becomes NotCrafted.
    void EarnFurniture(const std::string& nameKey);
    /// A NotCrafted piece becomes NotPlaced; reports the craft achievements.
    void CraftFurniture(const std::string& nameKey);
    /// Places (Placed) or removes (NotPlaced) a crafted piece; other states are ignored.
    void ToggleFurnitureState(const std::string& nameKey, FurnitureState state);

    void Reflect(Engine::Reflector& r) override;

private:
    void StoreFurnitureState(const std::string& nameKey, FurnitureState state, bool markDirty);
    bool AllCatsEarned() const;
    void CheckAllFurniture() const;
};

} // namespace Tovrin::Module::SaveLoad::SaveDataHolder
