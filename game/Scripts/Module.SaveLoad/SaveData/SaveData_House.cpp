/*
 * Saves and loads the house record as two JSON objects, one keyed by cat and one by furniture
 * name. Cats are enum values in memory but text keys in the file, so ToJsonObject goes through
 * CatKeyText and FromJson through CatKeyFromText.
 */
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_House.h"

#include "game/Scripts/Module.SaveLoad/Architecture/RecordJson.h"

#include <array>
#include <charconv>
#include <utility>

namespace Tovrin::Module::SaveLoad::SaveData {

using Architecture::RecordJson;

namespace {

// Shared by writing and reading: after renaming an entry here, a file that holds the old name
// makes FromJson throw.
constexpr std::array<std::pair<SaveData_House::CatFlag, const char*>, 9> CatNames = {{
    {SaveData_House::CatFlag::None, "None"},
    {SaveData_House::CatFlag::Nabi, "Nabi"},
    {SaveData_House::CatFlag::Daisy, "Daisy"},
    {SaveData_House::CatFlag::Alex, "Alex"},
    {SaveData_House::CatFlag::Sandy, "Sandy"},
    {SaveData_House::CatFlag::Sunny, "Sunny"},
    {SaveData_House::CatFlag::Ash, "Ash"},
    {SaveData_House::CatFlag::Ember, "Ember"},
    {SaveData_House::CatFlag::All, "All"},
}};

} // namespace

std::string SaveData_House::CatKeyText(CatFlag cat) {
    for (const auto& [flag, name] : CatNames)
        if (flag == cat)
            return name;
    // A value outside the table goes out as decimal digits, which CatKeyFromText accepts.
    return std::to_string(static_cast<std::int32_t>(cat));
}

std::optional<SaveData_House::CatFlag> SaveData_House::CatKeyFromText(const std::string& text) {
    for (const auto& [flag, name] : CatNames)
        if (text == name)
            return flag;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits 32 bits: "12" passes, while "12x" leaves a
    // character over and is refused.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    // Not checked against the table, so a number without a name survives a load and the next save.
    return static_cast<CatFlag>(value);
}

void SaveData_House::New() {
    progressDict.Clear();
    furnitureDict.Clear();
}

void SaveData_House::FromJson(std::string_view json) {
    const auto object = RecordJson::ParseObject(json);
    SaveData_House read;
    if (const auto* cats = RecordJson::Container(object, "progressDict", true))
        for (const auto& [key, progress] : cats->items()) {
            auto cat = CatKeyFromText(key);
            // Skipping an unknown key would drop that cat's progress from the next save, so the
            // load fails instead.
            if (!cat)
                throw std::runtime_error("save field \"progressDict\" has a key that is no cat: \"" + key +
                                         "\"");
            read.progressDict[*cat] = Architecture::CatProgress::FromJsonObject(progress);
        }
    // A null or missing table is read as empty, which means no furniture earned.
    if (const auto* furniture = RecordJson::Container(object, "furnitureDict", true))
        for (const auto& [key, state] : furniture->items())
            read.furnitureDict[key] =
                RecordJson::ValueOf<FurnitureState>(state, "furnitureDict[" + key + "]");
    // Only a fully read record replaces this one.
    *this = std::move(read);
}

nlohmann::ordered_json SaveData_House::ToJsonObject() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    auto& cats = json["progressDict"] = nlohmann::ordered_json::object();
    for (const auto& [cat, progress] : progressDict)
        cats[CatKeyText(cat)] = progress.ToJsonObject();
    auto& furniture = json["furnitureDict"] = nlohmann::ordered_json::object();
    // States are saved as numbers, so renumbering FurnitureState would change the meaning of
    // existing files.
    for (const auto& [key, state] : furnitureDict)
        furniture[key] = static_cast<int>(state);
    return json;
}

} // namespace Tovrin::Module::SaveLoad::SaveData
