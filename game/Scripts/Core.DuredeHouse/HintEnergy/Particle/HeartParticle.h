#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Engine::UI {
class RectTransform;
}
namespace Brasko::Data {
class DefaultTweenConfig;
}
namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}

namespace Tovrin::Core::DuredeHouse::HintEnergy {
class HintEnergyBar;
}

namespace Tovrin::Core::DuredeHouse::HintEnergy::Particle {

/// One pooled heart: pops up, rises, then flies to its target and hands itself to the bar. It follows a
/// target that moves by more than a unit, so hearts still hit the bar while the camera moves.
class HeartParticle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> target;
    Engine::Ref<HintEnergyBar> energyBar;
    float height = 60.0f;
    const Brasko::Data::DefaultTweenConfig* heightConfig = nullptr;
    const Brasko::Data::DefaultTweenConfig* sclConfig = nullptr;
    float duration = 0.6f;
    ::Tween::Ease ease = ::Tween::Ease::InQuad;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* heartPostSfx = nullptr;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* heartMoveSfx = nullptr;
    Engine::Vector3 currTargetPos;

    /// The flight: straight to where the target was last seen.
    std::vector<Engine::Vector3> GetPath() const { return {currTargetPos}; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Vector3 TargetPos() const;
    void TakeOff();
    void Arrive();

    Engine::Ref<Engine::UI::RectTransform> _rt;
    ::Tween::Sequence _seq;
    ::Tween::Tween _pathTweener;
};

} // namespace Tovrin::Core::DuredeHouse::HintEnergy::Particle
