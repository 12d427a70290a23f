/*
 * Checks that random integer vectors can take both of their bounds, including at the upper end of
 * the int range.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "framework/Runtime/Extensions/Random.h"
#include "platform/engine/Random.h"

TEST(RandomVec2Int, DrawsBothBoundsInclusiveForEachComponent) {
    Engine::Random::InitState(21);
    std::set<int> xs;
    std::set<int> ys;
    // Each component has four possible values, so 400 draws are ample to see them all.
    for (int i = 0; i < 400; ++i) {
        const auto v = Brasko::Extensions::Random::Vec2Int(-1, 2);
        xs.insert(v.x);
        ys.insert(v.y);
    }
    EXPECT_EQ(xs, (std::set<int>{-1, 0, 1, 2}));
    EXPECT_EQ(ys, (std::set<int>{-1, 0, 1, 2}));
}

TEST(RandomVec2Int, SingleValueAndTopOfTheIntRange) {
    EXPECT_EQ(Brasko::Extensions::Random::Vec2Int(5, 5), (Engine::Vector2Int{5, 5}));
    // Turning the inclusive bound into an exclusive one by adding 1 would overflow int here.
    const int top = std::numeric_limits<int>::max();
    bool sawTop = false;
    for (int i = 0; i < 200; ++i) {
        const auto v = Brasko::Extensions::Random::Vec2Int(top - 1, top);
        EXPECT_GE(v.x, top - 1);
        EXPECT_GE(v.y, top - 1);
        sawTop = sawTop || v.x == top || v.y == top;
    }
    EXPECT_TRUE(sawTop);
}
