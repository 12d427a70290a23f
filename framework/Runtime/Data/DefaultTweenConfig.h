/*
 * Holds plain settings whose defaults describe a linear tween of one second without delay;
 * applying them is left to callers.
 */
#pragma once

#include "platform/engine/Asset.h"
#include "platform/tween/Ease.h"

namespace Brasko::Data {

/// A one-direction tween preset.
class DefaultTweenConfig : public Engine::Asset {
public:
    void Reflect(Engine::Reflector& r) override;

    float delay = 0.0f;
    float duration = 1.0f;
    ::Tween::Ease ease = ::Tween::Ease::Linear;
    float overshoot = 1.78f;
};

} // namespace Brasko::Data
