#pragma once

namespace Tween {

/// Fast turns each Euler angle the shortest way (at most 180 degrees); FastBeyond360 travels the whole
/// difference between the start and end angles (720 turns twice).
enum class RotateMode {
    Fast,
    FastBeyond360,
};

} // namespace Tween
