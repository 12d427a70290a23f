#pragma once

namespace Tween {

/// Which time advances a tween: game time, real time, or only calls of ManualUpdate.
enum class UpdateType {
    Scaled,
    Unscaled,
    Manual,
};

} // namespace Tween
