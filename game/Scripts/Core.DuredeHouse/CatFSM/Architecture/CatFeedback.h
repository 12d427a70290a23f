#pragma once

#include <cstdint>

namespace Tovrin::Core::DuredeHouse::CatFSM::Architecture {

/// How a cat takes a piece of furniture.
enum class CatFeedback : std::int32_t {
    None = 0,
    Positive = 1,
    Negative = 2,
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Architecture
