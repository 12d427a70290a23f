#pragma once

#include <cstdint>

namespace Brasko::Effect {

/// Which way a fade or pop effect plays when its object is enabled.
enum class FadeMode : std::int32_t { In = 0, Out = 1, None = 2 };

} // namespace Brasko::Effect
