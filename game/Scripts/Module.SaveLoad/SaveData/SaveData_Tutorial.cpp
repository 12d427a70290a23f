/*
 * Keeps the tutorial record as one JSON list of names and empties it for a new game.
 */
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Tutorial.h"

#include "game/Scripts/Module.SaveLoad/Architecture/RecordJson.h"

namespace Tovrin::Module::SaveLoad::SaveData {

using Architecture::RecordJson;

void SaveData_Tutorial::New() {
    disabledTutorials.clear();
}

void SaveData_Tutorial::FromJson(std::string_view json) {
    const auto object = RecordJson::ParseObject(json);
    SaveData_Tutorial read;
    // Container gives nullptr for a missing or null list, which leaves the fresh record empty; old
    // names are not merged in.
    if (const auto* list = RecordJson::Container(object, "disabledTutorials", false))
        RecordJson::ReadValue(*list, "disabledTutorials", read.disabledTutorials);
    *this = std::move(read);
}

nlohmann::ordered_json SaveData_Tutorial::ToJsonObject() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["disabledTutorials"] = disabledTutorials;
    return json;
}

} // namespace Tovrin::Module::SaveLoad::SaveData
