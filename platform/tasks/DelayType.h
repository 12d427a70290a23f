#pragma once

namespace Tasks {

/// Which clock a time delay counts: game time (follows the time scale) or real time.
enum class DelayType {
    Scaled,
    Unscaled,
};

} // namespace Tasks
