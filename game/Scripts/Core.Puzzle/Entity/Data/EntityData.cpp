/*
 * Copies, compares and converts a single board entity. ToJson and FromJson are the two ends of one
 * format, so a key added or renamed in one must follow in the other. FromJson fills a default
 * entity key by key and reports bad input as a single exception type.
 */
#include "game/Scripts/Core.Puzzle/Entity/Data/EntityData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Tovrin::Core::Puzzle::Entity::Data {

EntityData::EntityData(const EntityData* other) {
    if (other != nullptr)
        *this = *other;
}

// The guid is left out because copying a MapData renumbers its entities: the same actor may be 104
// on one board and 112 on its copy.
bool EntityData::IsSameWith(const EntityData& other) const {
    return logicHash == other.logicHash && state == other.state && coord == other.coord &&
           isFallen == other.isFallen && isConnected == other.isConnected;
}

std::string EntityData::ToString() const {
    std::string s =
        "Entity(logicHash: " + std::to_string(logicHash) + ", guid: " + std::to_string(guid) + ", state: ";
    s += Enum::ToString(state);
    s += ", coord: (" + std::to_string(coord.x) + ", " + std::to_string(coord.y) + "))";
    return s;
}

std::string EntityData::ToJson() const {
    // Written by hand: the key order is part of the format and this runs for every view update.
    std::string s;
    // Fits a typical entity without regrowing: logicHash 3, guid 104, a one-digit state, coord (2,
    // 5) and both flags false take 95 characters. Longer values still work.
    s.reserve(96);
    s += "{\"logicHash\":";
    s += std::to_string(logicHash);
    s += ",\"guid\":";
    s += std::to_string(guid);
    s += ",\"state\":";
    s += std::to_string(static_cast<int>(state));
    s += ",\"coord\":{\"x\":";
    s += std::to_string(coord.x);
    s += ",\"y\":";
    s += std::to_string(coord.y);
    s += "},\"isFallen\":";
    s += isFallen ? "true" : "false";
    s += ",\"isConnected\":";
    s += isConnected ? "true" : "false";
    s += '}';
    return s;
}

namespace {

template <class T> void ReadIfPresent(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    // Only an absent key keeps the default; a key present with the value null makes get throw.
    if (it != j.end())
        out = it->get<T>();
}

} // namespace

EntityData EntityData::FromJson(std::string_view json) {
    EntityData data;
    try {
        const nlohmann::json j = nlohmann::json::parse(json);
        // Needed because find on a JSON array or number just reports "not found", which would turn
        // such input into a default entity without an error.
        if (!j.is_object())
            throw std::invalid_argument("entity JSON is not an object");
        ReadIfPresent(j, "logicHash", data.logicHash);
        ReadIfPresent(j, "guid", data.guid);
        int state = static_cast<int>(data.state);
        ReadIfPresent(j, "state", state);
        data.state = static_cast<Enum::EntityState>(state);
        auto coord = j.find("coord");
        if (coord != j.end()) {
            if (!coord->is_object())
                throw std::invalid_argument("entity JSON: \"coord\" is not an object");
            ReadIfPresent(*coord, "x", data.coord.x);
            ReadIfPresent(*coord, "y", data.coord.y);
        }
        ReadIfPresent(j, "isFallen", data.isFallen);
        ReadIfPresent(j, "isConnected", data.isConnected);
    } catch (const nlohmann::json::exception& e) {
        // Wraps the JSON library's own errors only; the invalid_argument exceptions thrown above
        // pass through with their messages unchanged.
        throw std::invalid_argument(std::string("entity JSON: ") + e.what());
    }
    return data;
}

} // namespace Tovrin::Core::Puzzle::Entity::Data
