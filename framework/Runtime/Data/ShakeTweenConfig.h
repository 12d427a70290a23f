#pragma once

#include <cstdint>

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ShakeRandomnessMode.h"

namespace Brasko::Data {

/// The settings of a shake (the shake extensions and the camera shakes).
class ShakeTweenConfig : public Engine::Asset {
public:
    void Reflect(Engine::Reflector& r) override;

    float duration = 1.0f;
    Engine::Vector3 strength{1.0f, 1.0f, 1.0f};
    std::int32_t vibrato = 10;
    /// Degrees.
    float randomness = 90.0f;
    bool snapping = false;
    bool fadeOut = true;
    ::Tween::ShakeRandomnessMode randomnessMode = ::Tween::ShakeRandomnessMode::Full;
    float delay = 0.0f;
    ::Tween::Ease ease = ::Tween::Ease::Linear;
};

} // namespace Brasko::Data
