#pragma once

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/tween/Ease.h"

namespace Brasko::Data {

/// The press animation of the standard button: squash to DownAmount, then back to scale 1.
class ButtonTweenConfig : public Engine::Asset {
public:
    /// Scale while pressed (wider and flatter).
    Engine::Vector3 DownAmount() const { return downAmount; }
    float DownDuration() const { return downDuration; }
    ::Tween::Ease DownEase() const { return downEase; }
    float UpDuration() const { return upDuration; }
    ::Tween::Ease UpEase() const { return upEase; }

    void Reflect(Engine::Reflector& r) override;

private:
    Engine::Vector3 downAmount{1.2f, 0.8f, 1.0f};
    float downDuration = 0.15f;
    ::Tween::Ease downEase = ::Tween::Ease::Linear;
    float upDuration = 0.1f;
    ::Tween::Ease upEase = ::Tween::Ease::OutBack;
};

} // namespace Brasko::Data
