#pragma once

#include <cstdint>

namespace Brasko::Tween::Effect::Base {

/// How an effect tween enters its object's effect sequence: not at all, after the previous one, or together
/// with it.
enum class SequenceModeType : std::int32_t { None = 0, Append = 1, Join = 2 };

} // namespace Brasko::Tween::Effect::Base
