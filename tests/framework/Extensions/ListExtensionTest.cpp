/*
 * Checks null-tolerant appending, random picking and shuffling on lists. Besides the results, some
 * tests count how many random numbers a call consumes: they seed the shared generator, run the
 * call, draw once, and compare that draw with one from a replayed sequence. Results are compared
 * as sets, counts or sorted copies, so no test depends on a particular random order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "framework/Runtime/Extensions/ListExtension.h"
#include "platform/engine/Random.h"

using Brasko::Extensions::ListExtension;

namespace {

// The draws a fresh generator with the same seed makes after skipping `skipped` integer draws.
int NextDrawAfter(std::uint32_t seed, int skipped, int bound) {
    // Reseeds the shared generator, so a test must take its own draw before calling this;
    // otherwise it would compare the replay with itself.
    Engine::Random::InitState(seed);
    for (int i = 0; i < skipped; ++i)
        Engine::Random::Range(0, bound);
    return Engine::Random::Range(0, 1000000);
}

} // namespace

TEST(ListExtension, AddRangeNullCheckAppendsInOrderAndSkipsMissing) {
    std::vector<int> list{1};
    const std::list<int> more{2, 3};
    ListExtension::AddRangeNullCheck(list, more);
    // A bare nullptr has no element type to deduce a template argument from, hence the cast.
    ListExtension::AddRangeNullCheck(list, static_cast<const std::vector<int>*>(nullptr));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(ListExtension, GetRandomPicksAnElementOrNoneWithoutDrawing) {
    Engine::Random::InitState(7);
    const std::vector<std::string> empty;
    EXPECT_EQ(ListExtension::GetRandom(empty), "");
    EXPECT_EQ(ListExtension::GetRandom(static_cast<const std::vector<int>*>(nullptr)), 0);
    // Neither call above consumed a draw.
    const int next = Engine::Random::Range(0, 1000000);
    EXPECT_EQ(next, NextDrawAfter(7, 0, 1));

    const std::vector<int> list{4, 5, 6};
    std::set<int> seen;
    // With three elements, 200 draws make missing one practically impossible, and the fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 200; ++i)
        seen.insert(ListExtension::GetRandom(list));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));

    // A std::list has no index access, so this covers picking from a plain sequence.
    const std::list<int> sequence{9, 8};
    std::set<int> seenInSequence;
    for (int i = 0; i < 100; ++i)
        seenInSequence.insert(ListExtension::GetRandom(sequence));
    EXPECT_EQ(seenInSequence, (std::set<int>{8, 9}));
}

TEST(ListExtension, GetRandomElementsTakesDistinctPositionsAndRejectsBadCounts) {
    Engine::Random::InitState(11);
    // The repeated 1 matters: a result may hold 1 twice but 2 just once, so counts are compared
    // instead of testing for unique values.
    const std::vector<int> list{1, 1, 2, 3, 5};
    for (int n = 0; n <= 5; ++n) {
        const auto picked = ListExtension::GetRandomElements(list, n);
        ASSERT_TRUE(picked.has_value()) << n;
        ASSERT_EQ(picked->size(), static_cast<std::size_t>(n));
        // Distinct positions: every value appears at most as often as in the list.
        for (int v : *picked)
            EXPECT_LE(std::count(picked->begin(), picked->end(), v), std::count(list.begin(), list.end(), v));
    }
    // Taking all five gives a reordering of the list. The source is already ascending, so the
    // sorted result must equal it.
    auto all = *ListExtension::GetRandomElements(list, 5);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, list);
    EXPECT_EQ(list, (std::vector<int>{1, 1, 2, 3, 5}));
    EXPECT_FALSE(ListExtension::GetRandomElements(list, 6).has_value());
    EXPECT_FALSE(ListExtension::GetRandomElements(list, -1).has_value());
    // A missing list gives no result even for a count of 0, whereas an existing list gives an
    // empty one.
    EXPECT_FALSE(
        ListExtension::GetRandomElements(static_cast<const std::vector<int>*>(nullptr), 0).has_value());
}

TEST(ListExtension, GetRandomElementsOrderVariesAcrossDraws) {
    Engine::Random::InitState(3);
    const std::vector<int> list{1, 2, 3, 4};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i)
        orders.insert(*ListExtension::GetRandomElements(list, 4));
    // Four elements have 24 orders. Asking for more than half of them in 200 draws rules out a
    // fixed or barely changing order without demanding all 24.
    EXPECT_GT(orders.size(), 12u);
}

TEST(ListExtension, ShuffleMakesCountPairSwapsInPlace) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    Engine::Random::InitState(5);
    std::vector<int>& result = ListExtension::Shuffle(list);
    EXPECT_EQ(&result, &list);
    // Two index draws per element, no more.
    const int next = Engine::Random::Range(0, 1000000);
    // Six elements take 12 draws, each below 6, so the replay skips 12 with the same bound.
    EXPECT_EQ(next, NextDrawAfter(5, 12, 6));
    // Sorted as a copy: swaps may change the order but must not lose or repeat an element.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    std::vector<int> empty;
    EXPECT_TRUE(ListExtension::Shuffle(empty).empty());
}
