/*
 * Checks the conversion of seconds to clock text and of time points to whole seconds since 1970.
 * Fixed inputs pin the padding, truncation and zone handling, and the current time is checked
 * against readings of the system clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "framework/Runtime/Extensions/DateTimeExtension.h"

using Brasko::Extensions::DateTimeExtension;
using namespace std::chrono;

// Hours take what is left and grow past two digits: INT_MAX is 596523 hours plus 847 seconds,
// which is 14:07.
TEST(DateTimeExtension, SecToTimePadsFieldsAndDoesNotWrapHours) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3725, "01:02:05"},
        {25 * 3600, "25:00:00"},
        {100 * 3600 + 61, "100:01:01"},
        {INT_MAX, "596523:14:07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeExtension::SecToTime(c.seconds), c.text) << c.seconds;
}

TEST(DateTimeExtension, TotalSecTruncatesTowardZero) {
    const sys_days epoch = 1970y / January / 1;
    EXPECT_EQ(DateTimeExtension::TotalSec(epoch + 1900ms), 1);
    // Rounding down would give -1 here and -2 on the next line; cutting toward zero gives 0 and
    // -1.
    EXPECT_EQ(DateTimeExtension::TotalSec(epoch - 500ms), 0);
    EXPECT_EQ(DateTimeExtension::TotalSec(epoch - 1500ms), -1);
    const sys_days day = 2024y / March / 1;
    EXPECT_EQ(DateTimeExtension::TotalSec(day + 12h + 30min + 15s), 1709296215);
    // A wall-clock reading counts as it reads: no zone is applied.
    const local_days localDay{2024y / March / 1};
    EXPECT_EQ(DateTimeExtension::TotalSec(localDay + 12h + 30min + 15s), 1709296215);
}

// The two outer readings bracket the middle one. Equality is allowed because all three usually
// fall in the same second.
TEST(DateTimeExtension, UtcTotalSecFollowsTheSystemClock) {
    const auto before = DateTimeExtension::TotalSec(system_clock::now());
    const auto now = DateTimeExtension::UtcTotalSec();
    const auto after = DateTimeExtension::TotalSec(system_clock::now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}
