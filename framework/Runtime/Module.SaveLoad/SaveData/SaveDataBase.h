#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Brasko::Module::SaveLoad::SaveData {

/// One saved record: what a save holder keeps in its file.
class SaveDataBase {
public:
    virtual ~SaveDataBase() = default;

    /// Resets the record to new-game values.
    virtual void New() = 0;
    /// Fills the record from JSON text; throws on text it cannot take (the holder then falls back to New).
    virtual void FromJson(std::string_view json) = 0;
    /// The record's fields as a JSON object, keys in field order.
    virtual nlohmann::ordered_json ToJsonObject() const = 0;

    /// The whole record as compact JSON text (UTF-8). Keys keep field order, so equal records give equal
    /// bytes and an unchanged record is never written twice.
    std::string ToJson() const { return ToJsonObject().dump(); }
};

} // namespace Brasko::Module::SaveLoad::SaveData
