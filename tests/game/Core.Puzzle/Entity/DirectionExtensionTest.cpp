/*
 * Checks the conversions between grid directions, step vectors and angles. Angles are measured
 * from the left-pointing reference vector and grow counter-clockwise, so down is 90 and up is -90.
 * Vectors are turned into directions by that angle, which makes the exact values on the diagonals
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/Runtime/Extensions/DirectionExtension.h"

namespace {

using Brasko::Data::Direction;
using Brasko::Extensions::DirectionExtension;

// None and a value outside the enum share one fallback: no step, angle 0 and Left as the opposite.
TEST(DirectionExtension, TableOfStepsAnglesAndOpposites) {
    struct Row {
        Direction dir;
        Engine::Vector2Int step;
        float angle;
        Direction opposite;
    } rows[] = {
        {Direction::Left, {-1, 0}, 0.0f, Direction::Right},
        {Direction::Right, {1, 0}, 180.0f, Direction::Left},
        {Direction::Up, {0, 1}, -90.0f, Direction::Down},
        {Direction::Down, {0, -1}, 90.0f, Direction::Up},
        {Direction::None, {0, 0}, 0.0f, Direction::Left},
        {static_cast<Direction>(7), {0, 0}, 0.0f, Direction::Left},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.dir));
        EXPECT_EQ(DirectionExtension::ToVector(r.dir), r.step);
        EXPECT_EQ(DirectionExtension::ToAngle(r.dir), r.angle);
        EXPECT_EQ(DirectionExtension::Abs(r.dir), r.opposite);
    }
}

// The diagonals lie on the borders between directions: 45 and -45 belong to Left, 135 to Down and
// -135 to Right. The vector (0.2, 0.9) is at about -102.5 and so counts as Up. A zero vector gives
// Left.
TEST(DirectionExtension, VectorsConvertByTheirAngleWithFixedDiagonals) {
    struct Row {
        float x, y;
        Direction expected;
    } rows[] = {
        {-1, 0, Direction::Left},    {1, 0, Direction::Right},        {0, 1, Direction::Up},
        {0, -1, Direction::Down},    {0, 0, Direction::Left},         {-1, -1, Direction::Left},
        {-1, 1, Direction::Left},    {1, 1, Direction::Right},        {1, -1, Direction::Down},
        {0.2f, 0.9f, Direction::Up}, {-0.3f, -5.0f, Direction::Down},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "(" << r.x << ", " << r.y << ")");
        EXPECT_EQ(DirectionExtension::ToDirection(Engine::Vector2{r.x, r.y}), r.expected);
        // Only whole components go through the integer overload; the cast would cut 0.2 to 0 and
        // test a different vector.
        if (r.x == std::floor(r.x) && r.y == std::floor(r.y)) {
            EXPECT_EQ(DirectionExtension::ToDirection(Engine::Vector2Int{int(r.x), int(r.y)}), r.expected);
        }
    }
}

// Equality is exact on purpose: an angle just above 45 for {-1, -1} would fall past the border and
// turn Left into Down.
TEST(DirectionExtension, DiagonalAnglesAreExactInSinglePrecision) {
    EXPECT_EQ(DirectionExtension::SignedAngle(DirectionExtension::RefVec, {-1, -1}), 45.0f);
    EXPECT_EQ(DirectionExtension::SignedAngle(DirectionExtension::RefVec, {-1, 1}), -45.0f);
    EXPECT_EQ(DirectionExtension::SignedAngle(DirectionExtension::RefVec, {1, 1}), -135.0f);
    EXPECT_EQ(DirectionExtension::SignedAngle(DirectionExtension::RefVec, {1, -1}), 135.0f);
}

// Ordered comparisons with NaN are false, so such a vector matches no range; the result is still
// fixed, as Up.
TEST(DirectionExtension, NotANumberConvertsToUp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(DirectionExtension::ToDirection(Engine::Vector2{nan, 0}), Direction::Up);
    EXPECT_EQ(DirectionExtension::ToDirection(Engine::Vector2{-1, nan}), Direction::Up);
}

TEST(DirectionExtension, GridStepsConvertBack) {
    for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
        EXPECT_EQ(DirectionExtension::ToDirection(DirectionExtension::ToVector(d)), d);
    // None does not survive the round trip: its step is the zero vector, which reads back as Left.
    EXPECT_EQ(DirectionExtension::ToDirection(DirectionExtension::ToVector(Direction::None)),
              Direction::Left);
}

// An unknown value prints as None, while parsing is case-sensitive and reports unknown text as an
// empty optional.
TEST(Direction, NamesAreTheTextForm) {
    EXPECT_EQ(Brasko::Data::ToString(Direction::Up), "Up");
    EXPECT_EQ(Brasko::Data::ToString(static_cast<Direction>(9)), "None");
    EXPECT_EQ(Brasko::Data::ParseDirection("Down"), Direction::Down);
    EXPECT_EQ(Brasko::Data::ParseDirection("down"), std::nullopt);
}

} // namespace
