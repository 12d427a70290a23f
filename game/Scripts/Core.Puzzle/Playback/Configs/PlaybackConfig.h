#pragma once

namespace Tovrin::Core::Puzzle::Playback::Configs {

/// Presentation constants of the puzzle.
struct PlaybackConfig {
    /// Scales the extra cells of a long move, in the views' delays and the controller's input delay.
    static constexpr float FarDistanceMultiplier = 0.5f;
    /// The height offset of a fallen entity's view.
    static constexpr float EntityFallenHeight = -0.45f;
};

} // namespace Tovrin::Core::Puzzle::Playback::Configs
