/*
 * Checks whether a point lies in an integer rectangle, once with its border counted as inside and
 * once without it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/Runtime/Extensions/RectExtension.h"

using Brasko::Extensions::RectExtension;
using Engine::RectInt;
using Engine::Vector2Int;

// The far border is position plus size, so a width of 10 from 0 reaches x = 10. A size of -10 from
// 10 spans the same 0 to 10. A rectangle of size 0 still holds its own corner when the border
// counts, and nothing when it does not.
TEST(RectExtension, InclusiveAndExclusiveBorders) {
    struct Case {
        RectInt rect;
        Vector2Int point;
        bool inclusive, exclusive;
    };
    const Case cases[] = {
        {{0, 0, 10, 7}, {10, 7}, true, false},
        {{0, 0, 10, 7}, {0, 0}, true, false},
        {{0, 0, 10, 7}, {1, 1}, true, true},
        {{0, 0, 10, 7}, {11, 3}, false, false},
        {{0, 0, 10, 7}, {5, -1}, false, false},
        // Negative sizes count from the other side.
        {{10, 7, -10, -7}, {0, 0}, true, false},
        {{10, 7, -10, -7}, {5, 3}, true, true},
        {{2, 2, 0, 0}, {2, 2}, true, false},
        // Sizes that reach past the int range do not overflow.
        {{std::numeric_limits<int>::max() - 1, 0, 10, 1}, {std::numeric_limits<int>::max(), 0}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectExtension::IsInsideInclusive(c.rect, c.point), c.inclusive)
            << c.point.x << "," << c.point.y << " in " << c.rect.x << "," << c.rect.y;
        EXPECT_EQ(RectExtension::IsInsideExclusive(c.rect, c.point), c.exclusive)
            << c.point.x << "," << c.point.y << " in " << c.rect.x << "," << c.rect.y;
    }
}

TEST(RectExtension, AWidthOfTenAcceptsElevenColumns) {
    int accepted = 0;
    // Scans past both sides; x from 0 to 10 is accepted, which is one column more than the width.
    for (int x = -5; x < 20; ++x)
        accepted += RectExtension::IsInsideInclusive({0, 0, 10, 7}, {x, 3}) ? 1 : 0;
    EXPECT_EQ(accepted, 11);
}
