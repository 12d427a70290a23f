#pragma once

namespace Tween {

/// Full: each shake direction turns away from the opposite of the last one by a random angle up to the
/// randomness. Harmonic: smaller, alternating turns, so the shake swings more evenly.
enum class ShakeRandomnessMode {
    Full,
    Harmonic,
};

} // namespace Tween
