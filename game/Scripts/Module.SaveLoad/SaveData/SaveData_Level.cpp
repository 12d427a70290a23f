/*
 * Saves, loads and resets the level record, leaving each level's entry to LevelProgress.
 */
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Level.h"

#include "game/Scripts/Module.SaveLoad/Architecture/RecordJson.h"

namespace Tovrin::Module::SaveLoad::SaveData {

using Architecture::RecordJson;

void SaveData_Level::New() {
    // Assigned text rather than reset, so both optionals hold a value after New() and ToJsonObject
    // writes a string, not null.
    currLevel = "";
    maxLevel = "";
    progressDict.Clear();
    endingState = Architecture::EndingState::None;
}

void SaveData_Level::FromJson(std::string_view json) {
    const auto object = RecordJson::ParseObject(json);
    // Absent keys keep the defaults of this fresh record, not what was held before the call: no
    // names, no progress and ending state None.
    SaveData_Level read;
    RecordJson::Read(object, "currLevel", read.currLevel);
    RecordJson::Read(object, "maxLevel", read.maxLevel);
    if (const auto* dict = RecordJson::Container(object, "progressDict", true))
        for (const auto& [name, progress] : dict->items())
            read.progressDict[name] = Architecture::LevelProgress::FromJsonObject(progress);
    RecordJson::Read(object, "endingState", read.endingState);
    // Only a fully read record replaces this one.
    *this = std::move(read);
}

nlohmann::ordered_json SaveData_Level::ToJsonObject() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // A name without a value is written as null, so the key is there in either case.
    json["currLevel"] = currLevel ? nlohmann::ordered_json(*currLevel) : nlohmann::ordered_json(nullptr);
    json["maxLevel"] = maxLevel ? nlohmann::ordered_json(*maxLevel) : nlohmann::ordered_json(nullptr);
    auto& dict = json["progressDict"] = nlohmann::ordered_json::object();
    for (const auto& [name, progress] : progressDict)
        dict[name] = progress.ToJsonObject();
    // Written as its number: PopupShown becomes 2.
    json["endingState"] = static_cast<int>(endingState);
    return json;
}

} // namespace Tovrin::Module::SaveLoad::SaveData
