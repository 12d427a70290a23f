#pragma once

#include <span>
#include <vector>

namespace Brasko::Extensions {

/// Searches on read-only lists. Each works on its own copy, so a predicate that changes the source list
/// cannot disturb the walk.
class ReadonlyListExtenstion {
public:
    ReadonlyListExtenstion() = delete;

    /// The first element for which the predicate holds, else the element type's default.
    template <class T, class Predicate> static T Find(std::span<const T> list, Predicate predicate) {
        const std::vector<T> copy(list.begin(), list.end());
        for (const T& element : copy)
            if (predicate(element))
                return element;
        return T{};
    }
    template <class T, class Predicate> static T Find(const std::vector<T>& list, Predicate predicate) {
        return Find(std::span<const T>(list), predicate);
    }

    /// The index of the first element for which match holds, else -1.
    template <class T, class Predicate> static int FindIndex(std::span<const T> list, Predicate match) {
        const std::vector<T> copy(list.begin(), list.end());
        for (std::size_t i = 0; i < copy.size(); ++i)
            if (match(copy[i]))
                return static_cast<int>(i);
        return -1;
    }
    template <class T, class Predicate> static int FindIndex(const std::vector<T>& list, Predicate match) {
        return FindIndex(std::span<const T>(list), match);
    }

    /// The index of the first element equal to item, else -1.
    template <class T> static int IndexOf(std::span<const T> list, const T& item) {
        return FindIndex(list, [&item](const T& element) { return element == item; });
    }
    template <class T> static int IndexOf(const std::vector<T>& list, const T& item) {
        return IndexOf(std::span<const T>(list), item);
    }
};

} // namespace Brasko::Extensions
