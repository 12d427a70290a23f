#pragma once

#include <functional>
#include <random>
#include <vector>

#include "platform/engine/Math/Vector3.h"
#include "platform/tween/ShakeRandomnessMode.h"
#include "platform/tween/Tween.h"

namespace Tween {

/// Settings of a shake: `vibrato` moves per second, `randomness` (0..180 degrees) how far each move
/// turns away from straight back, `fadeOut` shrinks the moves towards the end. A shake stays within
/// `strength` on each axis and ends at its rest value.
struct ShakeSettings {
    float duration = 1.0f;
    Engine::Vector3 strength = Engine::Vector3::One();
    int vibrato = 10;
    float randomness = 90.0f;
    bool snapping = false;
    bool fadeOut = true;
    ShakeRandomnessMode mode = ShakeRandomnessMode::Full;
};

/// Settings of a punch: a move towards `punch` and back that swings `vibrato` times per second, each
/// swing smaller; `elasticity` (0..1) is how far a swing goes past the rest value.
struct PunchSettings {
    Engine::Vector3 punch = Engine::Vector3::One();
    float duration = 1.0f;
    int vibrato = 10;
    float elasticity = 1.0f;
    bool snapping = false;
};

/// The offsets a shake passes through (first and last zero).
std::vector<Engine::Vector3> ShakeOffsets(const ShakeSettings& settings, std::mt19937& random);
std::vector<Engine::Vector3> PunchOffsets(const PunchSettings& settings);

/// A shake or a punch of any 3-D value (a camera's position, a rect's anchored position as x, y).
Tween Shake(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
            ShakeSettings settings);
Tween Punch(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
            PunchSettings settings);

} // namespace Tween
