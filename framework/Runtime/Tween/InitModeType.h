#pragma once

#include <cstdint>

namespace Brasko::Tween::Effect::Base {

/// Which effect a composable effect tween runs when its object is enabled.
enum class InitModeType : std::int32_t { None = 0, EnableEffect = 1, DisableEffect = 2 };

} // namespace Brasko::Tween::Effect::Base
