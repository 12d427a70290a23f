/*
 * Builds shakes and punches as lists of offsets around a rest value, which an OffsetTweenCore
 * plays through the caller's getter and setter. Shake and Punch wrap their settings in a frame
 * function and register the core, while ShakeOffsets and PunchOffsets do the arithmetic. Both
 * lists begin and end with zero, so the motion leaves the rest value and comes back to it.
 */
#include "platform/tween/ShakeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/Math/Quaternion.h"
#include "platform/tween/OffsetTweenCore.h"
#include "platform/tween/TweenManager.h"

namespace Tween {
namespace {

// Three normal samples give a direction spread evenly over the sphere. A sample too short to
// normalize well is drawn again, up to eight times, before a fixed direction is used.
Engine::Vector3 RandomUnit(std::mt19937& random) {
    std::normal_distribution<float> n(0.0f, 1.0f);
    for (int i = 0; i < 8; ++i) {
        Engine::Vector3 v{n(random), n(random), n(random)};
        if (v.SqrMagnitude() > 1e-6f)
            return v.Normalized();
    }
    return Engine::Vector3::Right();
}

/// `v` turned by `degrees` about a random axis square to it.
Engine::Vector3 Turn(Engine::Vector3 v, float degrees, std::mt19937& random) {
    Engine::Vector3 axis = Engine::Vector3::Cross(v, RandomUnit(random));
    // The cross product almost vanishes when the random vector lies along `v`, so up is tried
    // next; if `v` is itself vertical, forward is square to it.
    if (axis.SqrMagnitude() < 1e-6f)
        axis = Engine::Vector3::Cross(v, Engine::Vector3::Up());
    if (axis.SqrMagnitude() < 1e-6f)
        axis = Engine::Vector3::Forward();
    return (Engine::Quaternion::AngleAxis(degrees, axis) * v).Normalized();
}

/// Each axis of the unit direction scaled by its strength, so a zero axis never moves.
Engine::Vector3 Scaled(Engine::Vector3 unit, Engine::Vector3 strength, float factor) {
    return Engine::Vector3{unit.x * strength.x, unit.y * strength.y, unit.z * strength.z} * factor;
}

} // namespace

std::vector<Engine::Vector3> ShakeOffsets(const ShakeSettings& s, std::mt19937& random) {
    // At least two moves, so one offset lies between the zero ends. A vibrato of 10 over 1 second
    // gives 10 moves and 11 offsets, 9 of them filled below.
    const int moves = std::max(2, static_cast<int>(std::lround(static_cast<float>(s.vibrato) * s.duration)));
    const float randomness = std::clamp(s.randomness, 0.0f, 180.0f);
    std::uniform_real_distribution<float> spread(-randomness, randomness);
    std::uniform_real_distribution<float> harmonic(0.25f, 0.5f);
    std::vector<Engine::Vector3> offsets(static_cast<std::size_t>(moves) + 1, Engine::Vector3::Zero());
    Engine::Vector3 dir = RandomUnit(random);
    for (int i = 1; i < moves; ++i) {
        if (i > 1) {
            // With a randomness of 90, Full draws from -90 to 90 degrees, and Harmonic from 22.5
            // to 45 with alternating sign.
            const float angle = s.mode == ShakeRandomnessMode::Full
                                    ? spread(random)
                                    : (i % 2 == 0 ? 1.0f : -1.0f) * randomness * harmonic(random);
            dir = Turn(-dir, angle, random);
        }
        // With 10 moves the fade runs from 0.9 at the first offset to 0.1 at the ninth.
        float factor = s.fadeOut ? static_cast<float>(moves - i) / static_cast<float>(moves) : 1.0f;
        // Harmonic swings alternate between full and two-thirds strength, for an even sway.
        if (s.mode == ShakeRandomnessMode::Harmonic && i % 2 == 0)
            factor *= 2.0f / 3.0f;
        offsets[static_cast<std::size_t>(i)] = Scaled(dir, s.strength, factor);
    }
    return offsets;
}

std::vector<Engine::Vector3> PunchOffsets(const PunchSettings& s) {
    const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.vibrato) * s.duration)));
    const float elasticity = std::clamp(s.elasticity, 0.0f, 1.0f);
    std::vector<Engine::Vector3> offsets(static_cast<std::size_t>(swings) + 2, Engine::Vector3::Zero());
    // Odd entries go towards `punch`, even ones past rest by the elasticity. Four swings with
    // elasticity 0.5 give the factors 1, -0.375, 0.5 and -0.125.
    for (int i = 1; i <= swings; ++i) {
        const float decay = static_cast<float>(swings - i + 1) / static_cast<float>(swings);
        offsets[static_cast<std::size_t>(i)] = i % 2 == 1 ? s.punch * decay : s.punch * (-elasticity * decay);
    }
    return offsets;
}

Tween Shake(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
            ShakeSettings settings) {
    // The lambda holds its own copy of the settings, and each call draws a new set of random
    // offsets.
    auto frames = [settings] { return ShakeOffsets(settings, TweenManager::Random()); };
    return Register(std::make_shared<OffsetTweenCore>(std::move(getter), std::move(setter), frames,
                                                      settings.duration, settings.snapping));
}

Tween Punch(std::function<Engine::Vector3()> getter, std::function<void(Engine::Vector3)> setter,
            PunchSettings settings) {
    auto frames = [settings] { return PunchOffsets(settings); };
    return Register(std::make_shared<OffsetTweenCore>(std::move(getter), std::move(setter), frames,
                                                      settings.duration, settings.snapping));
}

} // namespace Tween
