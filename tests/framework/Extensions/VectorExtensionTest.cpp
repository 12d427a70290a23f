/*
 * Pins down the vector helpers: ordering, clamping, conversion to integers, angles, snapping to an
 * axis and random draws. The tests concentrate on the borders where a simpler formula would
 * differ, such as halves, NaN, equal components and a length exactly on the threshold. The
 * functions work on plain values, and only the random test depends on shared state, which it seeds
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "framework/Runtime/Extensions/VectorExtension.h"
#include "platform/engine/Random.h"

using Brasko::Extensions::VectorExtension;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

// The x component only breaks ties in y: {5, 1} sorts before {0, 2} although its x is larger.
TEST(VectorExtension, CompareToOrdersByYThenX) {
    EXPECT_EQ(VectorExtension::CompareTo({5, 1}, {0, 2}), -1);
    EXPECT_EQ(VectorExtension::CompareTo({0, 2}, {5, 1}), 1);
    EXPECT_EQ(VectorExtension::CompareTo({1, 2}, {3, 2}), -1);
    EXPECT_EQ(VectorExtension::CompareTo({3, 2}, {1, 2}), 1);
    EXPECT_EQ(VectorExtension::CompareTo({3, 2}, {3, 2}), 0);
}

TEST(VectorExtension, ClampLimitsXAndYOnly) {
    // The bounds 0 and 3 apply to x and y, while z keeps its 9.
    EXPECT_EQ(VectorExtension::Clamp(Vector3{5, -5, 9}, 0, 3), (Vector3{3, 0, 9}));
    EXPECT_EQ(VectorExtension::Clamp(Vector3{1.5f, 2, -4}, 0, 3), (Vector3{1.5f, 2, -4}));
    EXPECT_EQ(VectorExtension::Clamp(Vector2Int{-7, 12}, -2, 10), (Vector2Int{-2, 10}));
}

TEST(VectorExtension, IntegerConversionsTruncateOrRoundHalfToEven) {
    struct Case {
        Vector2 v;
        Vector2Int truncated;
        Vector2Int rounded;
    };
    // Halves go to the even neighbour: 2.5 gives 2, -3.5 gives -4 and 1.5 gives 2. The last row
    // guards the values next to a half. 0.49999997 is the largest float below 0.5, and adding 0.5
    // before truncating would round the sum up to 1 instead of giving 0.
    const Case cases[] = {
        {{-1.7f, 2.9f}, {-1, 2}, {-2, 3}},
        {{2.5f, -3.5f}, {2, -3}, {2, -4}},
        {{0.5f, 1.5f}, {0, 1}, {0, 2}},
        {{-2.5f, -0.5f}, {-2, 0}, {-2, 0}},
        {{0.49999997f, 2.5000002f}, {0, 2}, {0, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VectorExtension::ToVec2Int(c.v), c.truncated) << c.v.x << "," << c.v.y;
        EXPECT_EQ(VectorExtension::ToVec2IntRound(c.v), c.rounded) << c.v.x << "," << c.v.y;
        // The z of 8.5 must not influence the result, so both overloads share the expected values.
        const Vector3 v3{c.v.x, c.v.y, 8.5f};
        EXPECT_EQ(VectorExtension::ToVec2Int(v3), c.truncated);
        EXPECT_EQ(VectorExtension::ToVec2IntRound(v3), c.rounded);
    }
}

// In C++ a plain cast of NaN or an out-of-range float to int is undefined. The helpers must
// therefore give 0 for NaN and stop at the int limits for values beyond them.
TEST(VectorExtension, IntegerConversionsOfNaNAndHugeValuesAreDefined) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const int top = std::numeric_limits<int>::max();
    const int bottom = std::numeric_limits<int>::min();
    EXPECT_EQ(VectorExtension::ToVec2Int(Vector2{nan, 1e20f}), (Vector2Int{0, top}));
    EXPECT_EQ(VectorExtension::ToVec2IntRound(Vector2{-inf, nan}), (Vector2Int{bottom, 0}));
}

TEST(VectorExtension, SignAndDimensionChanges) {
    // Zero keeps a sign of 0 and is not counted as positive.
    EXPECT_EQ(VectorExtension::Sign(Vector2Int{-9, 0}), (Vector2Int{-1, 0}));
    EXPECT_EQ(VectorExtension::Sign(Vector2Int{4, -1}), (Vector2Int{1, -1}));
    EXPECT_EQ(VectorExtension::ToVec3(Vector2Int{2, -3}), (Engine::Vector3Int{2, -3, 0}));
    EXPECT_EQ(VectorExtension::ToVec3(Vector2{0.5f, 1}), (Vector3{0.5f, 1, 0}));
    EXPECT_EQ(VectorExtension::ToVec2(Vector3{1, 2, 3}), (Vector2{1, 2}));
}

// The two functions are not inverses. ToAngle returns degrees, with 0 for left, positive for down
// and negative for up, and ToVector2 takes radians, with 0 for up and a quarter turn for right.
TEST(VectorExtension, AnglesAreMeasuredFromLeftAndVectorsClockwiseFromUp) {
    EXPECT_EQ(VectorExtension::ToAngle({0, 0}), 0.0f);
    EXPECT_EQ(VectorExtension::ToAngle({-1, 0}), 0.0f);
    EXPECT_FLOAT_EQ(VectorExtension::ToAngle({1, 0}), 180.0f);
    EXPECT_GT(VectorExtension::ToAngle({0, -1}), 0.0f);
    EXPECT_LT(VectorExtension::ToAngle({0, 1}), 0.0f);

    EXPECT_EQ(VectorExtension::ToVector2(0.0f), (Vector2{0, 1}));
    const Vector2 quarter = VectorExtension::ToVector2(1.5707964f);
    EXPECT_FLOAT_EQ(quarter.x, 1.0f);
    EXPECT_NEAR(quarter.y, 0.0f, 1e-6f);
}

TEST(VectorExtension, ToCardinalSnapsToTheBestAxisWithFixedTieOrder) {
    struct Case {
        Vector2 v;
        float minMagnitude;
        Vector2 axis;
    };
    // On a diagonal the vertical axis wins, so {1, 1} gives up and {1, -1} gives down. The
    // threshold is compared with the squared length: {2, 0} has 4, which is below 5 and gives
    // zero.
    const Case cases[] = {
        {{0.05f, 0.05f}, 0.01f, {0, 0}}, // squared length 0.005 is below the threshold
        {{0.5f, 0.0f}, 0.25f, {0, 0}},   // the squared length itself is compared, border included
        {{0.2f, 0.1f}, 0.01f, {1, 0}},   {{1, 1}, 0.01f, {0, 1}},   {{-1, 1}, 0.01f, {0, 1}},
        {{-1, -1}, 0.01f, {0, -1}},      {{1, -1}, 0.01f, {0, -1}}, {{-3, 0.5f}, 0.01f, {-1, 0}},
        {{0, -2}, 0.01f, {0, -1}},       {{2, 0}, 5.0f, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VectorExtension::ToCardinal(c.v, c.minMagnitude), c.axis) << c.v.x << "," << c.v.y;
}

TEST(VectorExtension, RandomDrawsWithinTheRange) {
    // A fixed seed makes the draws repeatable from run to run.
    Engine::Random::InitState(9);
    std::set<float> seen;
    for (int i = 0; i < 100; ++i) {
        const float v = VectorExtension::Random({2.0f, 3.0f});
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 3.0f);
        seen.insert(v);
    }
    // Rules out a function that stays in range by returning the same few values.
    EXPECT_GT(seen.size(), 50u);
}
