#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Brasko::Extensions {

/// Clock texts and whole seconds since 1970.
class DateTimeExtension {
public:
    DateTimeExtension() = delete;

    /// "hh:mm:ss", each field at least two digits; hours are not wrapped at 24.
    static std::string SecToTime(int totalSecond);

    /// Whole seconds from 1970-01-01 00:00:00 to the given clock value, truncated toward zero.
    template <class Duration> static std::int64_t TotalSec(std::chrono::sys_time<Duration> dateTime) {
        return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
    }
    /// A wall-clock value counts as it reads, without any time-zone conversion.
    template <class Duration> static std::int64_t TotalSec(std::chrono::local_time<Duration> dateTime) {
        return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
    }

    /// The same count for the current UTC time.
    static std::int64_t UtcTotalSec();
};

} // namespace Brasko::Extensions
