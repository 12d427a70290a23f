#pragma once

#include <cstdint>

namespace Tovrin::Module::Tooltip::Architecture {

/// Which face speaks a guide bubble; indexes the bubble singleton's skin names.
enum class TooltipFaceType : std::int32_t {
    CatGpt = 0,
    Tom = 1,
};

} // namespace Tovrin::Module::Tooltip::Architecture
