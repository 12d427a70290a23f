#pragma once

#include <cstdint>

namespace Brasko::Skeletal::Architecture {

/// How an animation record is applied to its track.
enum class SkeletalAnimMethod : std::int32_t {
    Set = 0,
    Add = 1,
    Clear = 2,
};

} // namespace Brasko::Skeletal::Architecture
