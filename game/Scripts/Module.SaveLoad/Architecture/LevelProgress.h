#pragma once

#include "game/Scripts/Module.SaveLoad/Architecture/LevelResultStatistic.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Tovrin::Core::Puzzle::Data {
class SO_LevelData;
}

namespace Tovrin::Module::SaveLoad::Architecture {

/// What the level record keeps per level, keyed by the level asset's name.
class LevelProgress {
public:
    bool isLevelVisited = false;
    bool isLevelCleared = false;
    bool isDuredeHouseVisited = false;
    bool isMinStepCleared = false;
    int minStep = 9999;
    int maxStep = 0;
    std::int64_t minPlaySec = 9999;
    std::int64_t maxPlaySec = 0;
    int playCount = 0;

    bool operator==(const LevelProgress&) const = default;

    /// The update on a clear of a level whose step limit is `stepLimit`: best and worst steps and play
    /// seconds (a clear within the first second changes neither time), and one more clear.
    void OnLevelClear(const LevelResultStatistic& statistic, int stepLimit);
    /// The same, with the step limit of `level`.
    void OnLevelClear(const LevelResultStatistic& statistic, const Core::Puzzle::Data::SO_LevelData& level);

    nlohmann::ordered_json ToJsonObject() const;
    /// Reads an object of this record's keys; missing keys keep the constructor values.
    static LevelProgress FromJsonObject(const nlohmann::ordered_json& json);
};

} // namespace Tovrin::Module::SaveLoad::Architecture
