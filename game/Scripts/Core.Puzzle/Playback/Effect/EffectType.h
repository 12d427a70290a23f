/*
 * Gives the playback effects, smoke and camera shakes, fixed numbers with gaps.
 */
#pragma once

#include <cstdint>

namespace Tovrin::Core::Puzzle::Playback::Effect {

enum class EffectType : std::int32_t {
    MoveSmoke = 0,
    KickSmoke = 2,
    Shake_Fall = 10,
    Shake_Explosion = 11,
};

} // namespace Tovrin::Core::Puzzle::Playback::Effect
