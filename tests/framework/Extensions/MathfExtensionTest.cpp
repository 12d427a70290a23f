/*
 * Checks rounding to a multiple of a step, for single floats and per component for vectors,
 * including the default step of 1.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Extensions/MathfExtension.h"

using Brasko::Extensions::MathfExtension;
using Engine::Vector2;

// The quotient is rounded, then scaled back: 12.5 / 5 = 2.5 goes to the even 2 and gives 10. The
// value 0.49999997 catches rounding by adding 0.5 and flooring, because that float sum becomes 1.
TEST(MathfExtension, RoundToGoesToTheNearestMultipleWithHalvesToEven) {
    struct Case {
        float value, step, result;
    };
    const Case cases[] = {
        {7.5f, 5, 10},  {12.5f, 5, 10}, {2.5f, 1, 2},         {3.5f, 1, 4},       {-2.5f, 1, -2},
        {-3.5f, 1, -4}, {7.4f, 5, 5},   {0.3f, 0.25f, 0.25f}, {1.0f, 0.5f, 1.0f}, {0.49999997f, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathfExtension::RoundTo(c.value, c.step), c.result) << c.value << " to " << c.step;
    EXPECT_FLOAT_EQ(MathfExtension::RoundTo(2.5f), 2.0f);
}

TEST(MathfExtension, VectorFormsRoundEachComponentWithItsStep) {
    EXPECT_EQ(MathfExtension::RoundTo(Vector2{7.5f, 12.5f}, 5.0f), (Vector2{10, 10}));
    EXPECT_EQ(MathfExtension::RoundTo(Vector2{1.5f, 0.5f}), (Vector2{2, 0}));
    EXPECT_EQ(MathfExtension::RoundTo(Vector2{7.5f, 7.5f}, Vector2{5, 2}), (Vector2{10, 8}));
}
