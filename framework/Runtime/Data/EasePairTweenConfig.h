#pragma once

#include "platform/engine/Asset.h"
#include "platform/tween/Ease.h"

namespace Brasko::Data {

/// A tween preset with one ease per direction: A shows (in, open, enable), B hides (out, close, disable).
/// Callers apply `duration` and the matching delay themselves.
class EasePairTweenConfig : public Engine::Asset {
public:
    /// easeA when isIn, else easeB.
    ::Tween::Ease GetEase(bool isIn) const { return isIn ? easeA : easeB; }

    void Reflect(Engine::Reflector& r) override;

    float delayA = 0.0f;
    float delayB = 0.0f;
    float duration = 1.0f;
    ::Tween::Ease easeA = ::Tween::Ease::OutBack;
    ::Tween::Ease easeB = ::Tween::Ease::InBack;
    /// Passed with the ease only for the Elastic eases, where it is the amplitude (see SetEase).
    float overshoot = 1.70158f;
};

} // namespace Brasko::Data
