#include "framework/Runtime/Extensions/DateTimeExtension.h"

#include <cstdlib>

namespace Brasko::Extensions {

namespace {

// At least two digits, the sign in front of the padding ("-05"), as the clock texts expect.
std::string TwoDigits(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::string DateTimeExtension::SecToTime(int totalSecond) {
    const std::int64_t total = totalSecond;
    const std::int64_t hours = total / 3600;
    const std::int64_t minutes = (total % 3600) / 60;
    const std::int64_t seconds = (total % 3600) % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::int64_t DateTimeExtension::UtcTotalSec() {
    return TotalSec(std::chrono::system_clock::now());
}

} // namespace Brasko::Extensions
