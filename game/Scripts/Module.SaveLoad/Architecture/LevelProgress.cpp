/*
 * Folds each level clear into running bests, worsts and a count, and converts that record to and
 * from JSON. Both JSON methods must use the same key text, since a key that is not found silently
 * leaves the default.
 */
#include "game/Scripts/Module.SaveLoad/Architecture/LevelProgress.h"

#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Module.SaveLoad/Architecture/RecordJson.h"

#include <algorithm>

namespace Tovrin::Module::SaveLoad::Architecture {

void LevelProgress::OnLevelClear(const LevelResultStatistic& statistic, int stepLimit) {
    isLevelCleared = true;
    // Clears in 14 and then 11 steps leave minStep at 11 and maxStep at 14.
    minStep = std::min(minStep, statistic.stepCount);
    maxStep = std::max(maxStep, statistic.stepCount);
    // Judged on the best step count, not on this clear: with a limit of 12 and a best of 11, a
    // later clear in 20 steps keeps the flag true.
    isMinStepCleared = minStep <= stepLimit;
    // Taken from the two timestamps, not from totalTimeSec, so the caller must set endTimespanSec
    // first; left at 0 it gives a negative difference and both times stay as they were.
    const std::int64_t seconds = statistic.endTimespanSec - statistic.startTimespanSec;
    if (seconds > 0) {
        minPlaySec = std::min(minPlaySec, seconds);
        maxPlaySec = std::max(maxPlaySec, seconds);
    }
    // Counts the clear even when its time was skipped above.
    ++playCount;
}

void LevelProgress::OnLevelClear(const LevelResultStatistic& statistic,
                                 const Core::Puzzle::Data::SO_LevelData& level) {
    OnLevelClear(statistic, level.stepLimit);
}

nlohmann::ordered_json LevelProgress::ToJsonObject() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["isLevelVisited"] = isLevelVisited;
    json["isLevelCleared"] = isLevelCleared;
    json["isDuredeHouseVisited"] = isDuredeHouseVisited;
    json["isMinStepCleared"] = isMinStepCleared;
    json["minStep"] = minStep;
    json["maxStep"] = maxStep;
    json["minPlaySec"] = minPlaySec;
    json["maxPlaySec"] = maxPlaySec;
    json["playCount"] = playCount;
    return json;
}

LevelProgress LevelProgress::FromJsonObject(const nlohmann::ordered_json& json) {
    if (!json.is_object())
        throw std::runtime_error("a level's progress is not a JSON object");
    LevelProgress p;
    RecordJson::Read(json, "isLevelVisited", p.isLevelVisited);
    RecordJson::Read(json, "isLevelCleared", p.isLevelCleared);
    RecordJson::Read(json, "isDuredeHouseVisited", p.isDuredeHouseVisited);
    RecordJson::Read(json, "isMinStepCleared", p.isMinStepCleared);
    RecordJson::Read(json, "minStep", p.minStep);
    RecordJson::Read(json, "maxStep", p.maxStep);
    RecordJson::Read(json, "minPlaySec", p.minPlaySec);
    RecordJson::Read(json, "maxPlaySec", p.maxPlaySec);
    RecordJson::Read(json, "playCount", p.playCount);
    return p;
}

} // namespace Tovrin::Module::SaveLoad::Architecture
