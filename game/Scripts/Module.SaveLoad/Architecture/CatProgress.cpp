/*
 * Converts one cat's progress to and from a JSON object with a single key.
 */
#include "game/Scripts/Module.SaveLoad/Architecture/CatProgress.h"

#include "game/Scripts/Module.SaveLoad/Architecture/RecordJson.h"

namespace Tovrin::Module::SaveLoad::Architecture {

nlohmann::ordered_json CatProgress::ToJsonObject() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["isEarned"] = isEarned;
    return json;
}

CatProgress CatProgress::FromJsonObject(const nlohmann::ordered_json& json) {
    if (!json.is_object())
        throw std::runtime_error("a cat's progress is not a JSON object");
    // Starts from a default object, so {} gives isEarned false, while a value of the wrong kind
    // throws.
    CatProgress progress;
    RecordJson::Read(json, "isEarned", progress.isEarned);
    return progress;
}

} // namespace Tovrin::Module::SaveLoad::Architecture
