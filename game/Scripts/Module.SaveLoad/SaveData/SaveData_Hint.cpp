/*
 * Turns the hint record into JSON and back, and resets it for a new game. Hint types are written
 * as numbers, so Half is saved as 1.
 */
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Hint.h"

#include "game/Scripts/Module.SaveLoad/Architecture/RecordJson.h"

namespace Tovrin::Module::SaveLoad::SaveData {

using Architecture::RecordJson;

void SaveData_Hint::New() {
    hintEnergy = NewGameHintEnergy;
    hintDict.Clear();
}

void SaveData_Hint::FromJson(std::string_view json) {
    const auto object = RecordJson::ParseObject(json);
    // Filled apart from this object, so that a throw on a bad field leaves the current record
    // untouched.
    SaveData_Hint read;
    RecordJson::Read(object, "hintEnergy", read.hintEnergy);
    // A missing or null hintDict gives an empty table, not the entries held before the call.
    if (const auto* dict = RecordJson::Container(object, "hintDict", true))
        for (const auto& [name, value] : dict->items())
            read.hintDict[name] =
                RecordJson::ValueOf<Architecture::HintType>(value, "hintDict[" + name + "]");
    *this = std::move(read);
}

nlohmann::ordered_json SaveData_Hint::ToJsonObject() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["hintEnergy"] = hintEnergy;
    auto& dict = json["hintDict"] = nlohmann::ordered_json::object();
    for (const auto& [name, type] : hintDict)
        dict[name] = static_cast<int>(type);
    return json;
}

} // namespace Tovrin::Module::SaveLoad::SaveData
