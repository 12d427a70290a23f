/*
 * Checks the formatting of numbers as a value with a letter unit, where each unit is a further
 * factor of 1000. The tests cover the unit table by index, ordinary values, values outside the
 * normal range, and independence from the global locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

#include "framework/Runtime/Extensions/AlphabetNumberExtension.h"

using Brasko::Extensions::AlphabetNumberExtension;

// The index is the power of 1000. Single letters fill 1 to 26, and double letters follow from 27
// in blocks of 26, so "cz" is 27 + 2 * 26 + 25 = 104.
TEST(AlphabetNumberExtension, UnitsRunFromEmptyThroughSingleToDoubleLetters) {
    const auto& units = AlphabetNumberExtension::Units();
    EXPECT_EQ(units[0], "");
    EXPECT_EQ(units[1], "a");
    EXPECT_EQ(units[26], "z");
    EXPECT_EQ(units[27], "aa");
    EXPECT_EQ(units[52], "az");
    EXPECT_EQ(units[53], "ba");
    EXPECT_EQ(units[104], "cz");
}

// Digits are cut, not rounded: 999999 is 999.999 thousands and gives "999.9a", where rounding
// would give 1000. A zero decimal is dropped, and values below 1000, negatives included, print as
// whole numbers without a unit.
TEST(AlphabetNumberExtension, FormatsWithOneTruncatedDecimalAndUnit) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {999.9, "999"},           {1000, "1a"},       {1234, "1.2a"},
        {1999, "1.9a"},           {999999, "999.9a"}, {1000000, "1b"},
        {26500000000.0, "26.5c"}, {1e81, "1aa"},      {-5000, "-5000"},
        {-5000.5, "-5000"},       {0, "0"},           {12.7, "12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlphabetNumberExtension::ToAlphabetString(c.value), c.text) << c.value;
}

TEST(AlphabetNumberExtension, SpecialAndOutOfRangeValuesGiveDefinedTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(AlphabetNumberExtension::ToAlphabetString(inf), "Infinity");
    EXPECT_EQ(AlphabetNumberExtension::ToAlphabetString(-inf), "Infinity");
    EXPECT_EQ(AlphabetNumberExtension::ToAlphabetString(std::nan("")), "0");
    // Far below the int range the value saturates instead of overflowing.
    EXPECT_EQ(AlphabetNumberExtension::ToAlphabetString(-1e300), "-2147483648");
    // The largest double is about 1.797e308, or 179.7 times 1000 to the power of 102, and index
    // 102 is "cx".
    EXPECT_EQ(AlphabetNumberExtension::ToAlphabetString(std::numeric_limits<double>::max()), "179.7cx");
}

namespace {
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
} // namespace

TEST(AlphabetNumberExtension, DecimalPointIsADotWhateverTheGlobalLocale) {
    // The new locale owns the facet and deletes it. The previous locale is restored before the
    // check, so a failure message is not printed with the comma.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = AlphabetNumberExtension::ToAlphabetString(1234);
    std::locale::global(previous);
    EXPECT_EQ(text, "1.2a");
}
