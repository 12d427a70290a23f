#pragma once

#include <cstdint>

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Vector3.h"

namespace Brasko::Data {

/// The settings of a punch tween.
class PunchTweenConfig : public Engine::Asset {
public:
    void Reflect(Engine::Reflector& r) override;

    float delay = 0.0f;
    Engine::Vector3 punch{1.0f, 1.0f, 1.0f};
    std::int32_t vibrato = 1;
    float duration = 1.0f;
    /// Spelled as content stores it.
    float elaticity = 0.0f;
};

} // namespace Brasko::Data
