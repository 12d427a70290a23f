#pragma once

#include <nlohmann/json.hpp>

namespace Tovrin::Module::SaveLoad::Architecture {

/// What the house record keeps per cat.
class CatProgress {
public:
    bool isEarned = false;

    bool operator==(const CatProgress&) const = default;

    nlohmann::ordered_json ToJsonObject() const;
    /// Reads an object of this record's keys; missing keys keep the constructor values.
    static CatProgress FromJsonObject(const nlohmann::ordered_json& json);
};

} // namespace Tovrin::Module::SaveLoad::Architecture
