/*
 * Shortens large numbers by repeated scaling by 1000, counting the steps to index a table of
 * letter units.
 */
#include "framework/Runtime/Extensions/AlphabetNumberExtension.h"

#include <charconv>
#include <cmath>

#include "platform/engine/Math/Mathf.h"

namespace Brasko::Extensions {

namespace {

std::array<std::string, AlphabetNumberExtension::UnitCount> MakeUnits() {
    // Entry 0 is left empty for unscaled values. Two-letter units start at 27: 27 gives "aa", 52
    // "az", 53 "ba" and the last, 104, "cz".
    std::array<std::string, AlphabetNumberExtension::UnitCount> units;
    for (int i = 1; i <= 26; ++i)
        units[i] = std::string(1, static_cast<char>('a' + i - 1));
    for (int i = 27; i < AlphabetNumberExtension::UnitCount; ++i) {
        const int first = (i - 27) / 26;
        const int second = (i - 27) % 26;
        units[i] = {static_cast<char>('a' + first), static_cast<char>('a' + second)};
    }
    return units;
}

// Shortest text that reads back as the same float, always with '.' whatever the locale.
std::string ShortestFloatText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

const std::array<std::string, AlphabetNumberExtension::UnitCount>& AlphabetNumberExtension::Units() {
    // Built on first use and then shared; the language makes this initialization thread-safe.
    static const auto units = MakeUnits();
    return units;
}

std::string AlphabetNumberExtension::ToAlphabetString(double target) {
    if (std::isinf(target))
        return "Infinity";
    // NaN compares false with everything, so it takes this branch and reads as 0.
    if (!(target >= ConversionRate))
        return std::to_string(Engine::Mathf::SaturatingInt(target));

    double value = target;
    int unit = 0;
    // The second condition keeps the index inside the table. Even the largest finite double, about
    // 1.8e308, stops at unit 102.
    while (value >= ConversionRate && unit < UnitCount - 1) {
        value *= ConversionRateR;
        ++unit;
    }
    // 1234 scales to 1.234 with unit 1, becomes 12 tenths, then 1.2, giving "1.2a". Whole results
    // print without a decimal, so 1000 gives "1a".
    const int tenths = Engine::Mathf::SaturatingInt(value * 10.0);
    const float shown = static_cast<float>(tenths) / 10.0f;
    return ShortestFloatText(shown) + Units()[unit];
}

} // namespace Brasko::Extensions
