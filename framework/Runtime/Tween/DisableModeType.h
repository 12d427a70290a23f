#pragma once

#include <cstdint>

namespace Brasko::Tween::Effect::Base {

/// What happens to the object when a hiding effect completes: nothing, deactivate it, destroy it.
enum class DisableModeType : std::int32_t { None = 0, Disable = 1, Destroy = 2 };

} // namespace Brasko::Tween::Effect::Base
