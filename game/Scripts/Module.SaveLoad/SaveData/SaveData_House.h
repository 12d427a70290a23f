#pragma once

#include "framework/Runtime/Module.SaveLoad/SaveData/SaveDataBase.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "game/Scripts/Module.SaveLoad/Architecture/CatProgress.h"

#include "platform/engine/SerializableDictionary.h"
#include <optional>
#include <string>

namespace Tovrin::Module::SaveLoad::SaveData {

/// The house record: the cats touched so far and the state of every furniture piece by its name key
/// (a missing piece has never been earned). Keyed tables keep the order their entries were added in.
class SaveData_House : public Brasko::Module::SaveLoad::SaveData::SaveDataBase {
public:
    using CatFlag = Core::DuredeHouse::CatFSM::Architecture::CatFlag;
    using FurnitureState = Core::DuredeHouse::Craft::Enum::FurnitureState;

    Engine::SerializableDictionary<CatFlag, Architecture::CatProgress> progressDict;
    Engine::SerializableDictionary<std::string, FurnitureState> furnitureDict;

    void New() override;
    void FromJson(std::string_view json) override;
    nlohmann::ordered_json ToJsonObject() const override;

    /// A cat key as files write it: the single cat's member name ("Nabi"), else its number.
    static std::string CatKeyText(CatFlag cat);
    /// A cat key as files may hold it: a member name or the integer value; none for anything else.
    static std::optional<CatFlag> CatKeyFromText(const std::string& text);
};

} // namespace Tovrin::Module::SaveLoad::SaveData
