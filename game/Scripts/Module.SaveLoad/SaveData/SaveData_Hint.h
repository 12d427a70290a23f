#pragma once

#include "framework/Runtime/Module.SaveLoad/SaveData/SaveDataBase.h"
#include "game/Scripts/Module.SaveLoad/Architecture/HintType.h"

#include "platform/engine/SerializableDictionary.h"
#include <string>

namespace Tovrin::Module::SaveLoad::SaveData {

/// The hint record: energy owned and the strongest hint bought per level asset name.
class SaveData_Hint : public Brasko::Module::SaveLoad::SaveData::SaveDataBase {
public:
    static constexpr int NewGameHintEnergy = 30;

    int hintEnergy = NewGameHintEnergy;
    Engine::SerializableDictionary<std::string, Architecture::HintType> hintDict;

    void New() override;
    void FromJson(std::string_view json) override;
    nlohmann::ordered_json ToJsonObject() const override;
};

} // namespace Tovrin::Module::SaveLoad::SaveData
