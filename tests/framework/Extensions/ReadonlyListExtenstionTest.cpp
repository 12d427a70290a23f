/*
 * Checks searching a list by predicate or by value. A failed search gives a default value or -1
 * and does not throw, and the search runs over a copy, so a predicate may alter the original list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Runtime/Extensions/ReadonlyListExtenstion.h"

using Brasko::Extensions::ReadonlyListExtenstion;

TEST(ReadonlyListExtenstion, FindReturnsFirstMatchOrDefault) {
    const std::vector<int> numbers{3, 8, 10, 12};
    EXPECT_EQ(ReadonlyListExtenstion::Find(numbers, [](int n) { return n % 2 == 0; }), 8);
    EXPECT_EQ(ReadonlyListExtenstion::Find(numbers, [](int n) { return n > 100; }), 0);
    const std::vector<std::string> names{"nabi", "daisy"};
    EXPECT_EQ(ReadonlyListExtenstion::Find(names, [](const std::string& s) { return s == "ash"; }), "");
}

TEST(ReadonlyListExtenstion, FindIndexAndIndexOfGiveFirstPositionOrMinusOne) {
    // The 5 appears twice, so an index of 0 shows that the first match wins.
    const std::vector<int> numbers{5, 7, 5};
    EXPECT_EQ(ReadonlyListExtenstion::FindIndex(numbers, [](int n) { return n == 5; }), 0);
    EXPECT_EQ(ReadonlyListExtenstion::FindIndex(numbers, [](int n) { return n == 9; }), -1);
    EXPECT_EQ(ReadonlyListExtenstion::IndexOf(numbers, 7), 1);
    EXPECT_EQ(ReadonlyListExtenstion::IndexOf(numbers, 4), -1);
    EXPECT_EQ(ReadonlyListExtenstion::IndexOf(std::vector<int>{}, 4), -1);
}

TEST(ReadonlyListExtenstion, WalksACopySoThePredicateMayChangeTheSource) {
    std::vector<int> numbers{1, 2, 3};
    const int found = ReadonlyListExtenstion::Find(numbers, [&numbers](int n) {
        numbers.push_back(n); // would invalidate a walk over the source itself
        return n == 3;
    });
    EXPECT_EQ(found, 3);
    // The predicate ran once for each of the three original elements, the match included, and
    // appended one each time: 3 + 3 = 6.
    EXPECT_EQ(numbers.size(), 6u);
}
