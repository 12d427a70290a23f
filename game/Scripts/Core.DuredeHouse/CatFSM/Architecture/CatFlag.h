#pragma once

#include <cstdint>

namespace Tovrin::Core::DuredeHouse::CatFSM::Architecture {

/// The seven cats as bits; sets of cats (rewards, earned cats, likes and dislikes) are unions of bits.
enum class CatFlag : std::int32_t {
    None = 0,
    Nabi = 1,
    Daisy = 2,
    Alex = 4,
    Sandy = 8,
    Sunny = 16,
    Ash = 32,
    Ember = 64,
    All = 2147483647,
};

constexpr CatFlag operator|(CatFlag a, CatFlag b) {
    return static_cast<CatFlag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr CatFlag operator&(CatFlag a, CatFlag b) {
    return static_cast<CatFlag>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr CatFlag operator~(CatFlag a) {
    return static_cast<CatFlag>(~static_cast<std::int32_t>(a));
}
constexpr CatFlag& operator|=(CatFlag& a, CatFlag b) {
    return a = a | b;
}
constexpr CatFlag& operator&=(CatFlag& a, CatFlag b) {
    return a = a & b;
}

/// Whether every bit of `cat` lies in `set`.
constexpr bool IsWithin(CatFlag cat, CatFlag set) {
    return (cat & set) == cat;
}

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Architecture
