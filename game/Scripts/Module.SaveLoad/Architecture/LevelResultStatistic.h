#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tovrin::Module::SaveLoad::Architecture {

/// One play of a level, made when the play starts and completed at its clear. Handed to the level save
/// holder and the analytics hook; never saved itself.
class LevelResultStatistic {
public:
    /// Starts the play now: `startTimespanSec` is the current whole seconds since 1970-01-01 UTC.
    LevelResultStatistic();

    /// Whole seconds since 1970-01-01 UTC.
    static std::int64_t NowUtcSeconds();

    std::string _levelName;
    int stepCount = 0;
    int deathCount = 0;
    std::vector<std::string> moveDirections;
    int undoUseCount = 0;
    int resetUseCount = 0;
    int hintUseCount = 0;
    std::int64_t startTimespanSec = 0;
    std::int64_t endTimespanSec = 0;
    std::int64_t totalTimeSec = 0;
};

} // namespace Tovrin::Module::SaveLoad::Architecture
