#pragma once

#include <cstdint>

namespace Tovrin::Module::Cartoon::Architecture {

/// How a cut-scene plays: skeletal cuts, narration lines only, or the epilogue.
enum class CartoonType : std::int32_t {
    CutAnim = 0,
    NarrationOnly = 1,
    Epilogue = 2,
};

} // namespace Tovrin::Module::Cartoon::Architecture
