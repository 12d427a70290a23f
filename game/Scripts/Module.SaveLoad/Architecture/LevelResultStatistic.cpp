/*
 * Reads the system clock as whole seconds, dropping the fraction, and stores that as the start
 * when a play is constructed.
 */
#include "game/Scripts/Module.SaveLoad/Architecture/LevelResultStatistic.h"

#include <chrono>

namespace Tovrin::Module::SaveLoad::Architecture {

LevelResultStatistic::LevelResultStatistic() : startTimespanSec(NowUtcSeconds()) {}

std::int64_t LevelResultStatistic::NowUtcSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace Tovrin::Module::SaveLoad::Architecture
