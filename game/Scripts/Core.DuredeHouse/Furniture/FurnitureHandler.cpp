/*
 * Reads a piece's saved state from the house save holder under the piece's name key; nothing is
 * cached, so each call asks the holder again.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureHandler.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"

namespace Tovrin::Core::DuredeHouse::Furniture {

using HouseHolder = Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;

bool FurnitureHandler::HasHouseHolder() {
    return Brasko::Module::SaveLoad::SaveLoadSingleton::Get<HouseHolder>() != nullptr;
}

// An empty result leaves the default to the caller: the prop handler then goes by IsBuiltIn.
std::optional<Craft::Enum::FurnitureState> FurnitureHandler::StoredState(const Data& data) {
    if (auto* holder = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<HouseHolder>())
        return holder->GetFurnitureState(data.NameKey());
    return std::nullopt;
}

} // namespace Tovrin::Core::DuredeHouse::Furniture
