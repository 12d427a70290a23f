#pragma once

namespace Tween {

/// How a looping tween starts its next loop: from the start again, back and forth, or (value tweens
/// only) from where the last loop ended, adding the same change again.
enum class LoopType {
    Restart,
    Yoyo,
    Incremental,
};

} // namespace Tween
