#pragma once

#include "framework/Runtime/Module.SaveLoad/SaveData/SaveDataBase.h"

#include <string>
#include <vector>

namespace Tovrin::Module::SaveLoad::SaveData {

/// The tutorial record: asset names of the guide bubbles and once-only dialogues already shown.
class SaveData_Tutorial : public Brasko::Module::SaveLoad::SaveData::SaveDataBase {
public:
    std::vector<std::string> disabledTutorials;

    void New() override;
    void FromJson(std::string_view json) override;
    nlohmann::ordered_json ToJsonObject() const override;
};

} // namespace Tovrin::Module::SaveLoad::SaveData
