#pragma once

namespace Tween {

/// Straight segments between waypoints, or a smooth curve through them.
enum class PathType {
    Linear,
    CatmullRom,
};

} // namespace Tween
