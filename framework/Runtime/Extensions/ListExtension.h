#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/engine/Random.h"

namespace Brasko::Extensions {

/// Random picks, random subsets and shuffles on lists, drawn from the engine's shared random source.
/// "None" is the element type's default (an absent pointer or handle, zero); a missing list is a null
/// pointer.
class ListExtension {
public:
    ListExtension() = delete;

    /// Appends every element of the collection in order; a missing collection adds nothing.
    template <class T, std::ranges::input_range C>
    static void AddRangeNullCheck(std::vector<T>& list, const C* collection) {
        if (collection)
            list.insert(list.end(), std::ranges::begin(*collection), std::ranges::end(*collection));
    }
    template <class T, std::ranges::input_range C>
    static void AddRangeNullCheck(std::vector<T>& list, const C& collection) {
        AddRangeNullCheck(list, &collection);
    }

    /// An element at a uniformly drawn index; none for an empty sequence, without drawing.
    template <std::ranges::input_range R> static std::ranges::range_value_t<R> GetRandom(const R& sequence) {
        using T = std::ranges::range_value_t<R>;
        if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
            const auto count = static_cast<int>(std::ranges::size(sequence));
            if (count == 0)
                return T{};
            return std::ranges::begin(sequence)[Engine::Random::Range(0, count)];
        } else {
            const std::vector<T> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
            return GetRandom(copy);
        }
    }
    template <std::ranges::input_range R> static std::ranges::range_value_t<R> GetRandom(const R* sequence) {
        return sequence ? GetRandom(*sequence) : std::ranges::range_value_t<R>{};
    }

    /// n elements from distinct positions in random order (each element gets a random key and the list is
    /// sorted by it); none when n < 0 or n exceeds the count. The input is not changed.
    template <class T>
    static std::optional<std::vector<T>> GetRandomElements(const std::vector<T>& list, int n) {
        if (n < 0 || static_cast<std::size_t>(n) > list.size())
            return std::nullopt;
        std::vector<std::pair<float, const T*>> keyed;
        keyed.reserve(list.size());
        for (const T& element : list)
            keyed.emplace_back(Engine::Random::Value(), &element);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> picked;
        picked.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            picked.push_back(*keyed[static_cast<std::size_t>(i)].second);
        return picked;
    }
    template <class T>
    static std::optional<std::vector<T>> GetRandomElements(const std::vector<T>* list, int n) {
        return list ? GetRandomElements(*list, n) : std::nullopt;
    }

    /// Count random pair swaps in place (a swap may pick the same index twice). This is not a uniform
    /// permutation; callers that have relied on its feel keep it.
    template <class T> static std::vector<T>& Shuffle(std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int count = static_cast<int>(list.size());
            const int a = Engine::Random::Range(0, count);
            const int b = Engine::Random::Range(0, count);
            using std::swap;
            swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
        }
        return list;
    }
};

} // namespace Brasko::Extensions
