/*
 * Turns JSON scalars into C++ values and back, with one Codec specialisation per kind of type.
 * Each Read tests the JSON kind first, then the range where the type has one, and assigns the
 * value last; problems are reported through the SerialContext. The enum codec hands its reading to
 * the codec of its underlying type, so it shares the integer checks.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/SerialContext.h"

namespace Engine {

template <> struct Codec<bool> {
    static void Read(const Json& j, bool& v, SerialContext& ctx) {
        if (!j.is_boolean())
            detail::WrongKind(j, "true or false", ctx);
        v = j.get<bool>();
    }
    static Json Write(bool v, SerialContext&) { return Json(v); }
};

/// Integers of every width; a value outside the type's range is an error, never a wrapped number.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static void Read(const Json& j, T& v, SerialContext& ctx) {
        if (!j.is_number_integer())
            detail::WrongKind(j, "an integer", ctx);
        // Numbers held as unsigned and as signed take separate paths, so that values above the
        // signed 64-bit maximum survive. std::in_range compares by mathematical value whatever the
        // signs: for an 8-bit signed T, 200 is refused and -5 passes; for an unsigned T, -5 is
        // refused.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (!std::in_range<T>(u))
                ctx.Fail("integer " + j.dump() + " is out of range");
            v = static_cast<T>(u);
        } else {
            auto s = j.get<std::int64_t>();
            if (!std::in_range<T>(s))
                ctx.Fail("integer " + j.dump() + " is out of range");
            v = static_cast<T>(s);
        }
    }
    static Json Write(T v, SerialContext&) { return Json(v); }
};

/// Floating-point numbers; a value beyond the type's range is an error, never an infinity.
template <class T>
requires std::is_floating_point_v<T>
struct Codec<T> {
    static void Read(const Json& j, T& v, SerialContext& ctx) {
        if (!j.is_number())
            detail::WrongKind(j, "a number", ctx);
        double d = j.get<double>();
        // Compared as double before narrowing, since casting an out-of-range double to float is
        // undefined. 1e39 fails for float but fits double.
        if (std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            ctx.Fail("number " + j.dump() + " is out of range");
        v = static_cast<T>(d);
    }
    static Json Write(T v, SerialContext&) { return Json(static_cast<double>(v)); }
};

/// Enumerations are stored as their numbers, as the saved data has always had them.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Json& j, T& v, SerialContext& ctx) {
        std::underlying_type_t<T> n{};
        // The range check covers the underlying type, not the list of enumerators: with uint8_t
        // beneath, 300 is refused.
        Codec<std::underlying_type_t<T>>::Read(j, n, ctx);
        v = static_cast<T>(n);
    }
    static Json Write(T v, SerialContext&) { return Json(static_cast<std::underlying_type_t<T>>(v)); }
};

template <> struct Codec<std::string> {
    static void Read(const Json& j, std::string& v, SerialContext& ctx) {
        if (!j.is_string())
            detail::WrongKind(j, "text", ctx);
        v = j.get<std::string>();
    }
    static Json Write(const std::string& v, SerialContext&) { return Json(v); }
};

} // namespace Engine
