#pragma once

#include <array>
#include <string>

namespace Brasko::Extensions {

/// Short number texts with a letter unit per factor 1000 ("1.2a", "26.5c", "1aa").
class AlphabetNumberExtension {
public:
    AlphabetNumberExtension() = delete;

    static constexpr double ConversionRate = 1000.0;
    static constexpr double ConversionRateR = 0.001;
    static constexpr int UnitCount = 105;

    /// The empty unit, "a" to "z", then "aa" to "cz".
    static const std::array<std::string, UnitCount>& Units();

    /// Values below 1000 (and NaN) as a plain integer; larger ones scaled down with one decimal at most.
    static std::string ToAlphabetString(double target);
};

} // namespace Brasko::Extensions
