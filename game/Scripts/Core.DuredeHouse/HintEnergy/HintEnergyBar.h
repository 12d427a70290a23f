#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class Label;
class RectTransform;
} // namespace Engine::UI
namespace Brasko::Data {
class DefaultTweenConfig;
}
namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}

namespace Tovrin::Core::DuredeHouse::HintEnergy {

/// Shows the hint energy of the save and takes the hearts that fly to it: each arrival bursts, pulses the
/// icon and adds one energy.
class HintEnergyBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::RectTransform> energyImg;
    const Brasko::Data::DefaultTweenConfig* sclTConfig = nullptr;
    float uiScale = 0.7f;
    Engine::Ref<Engine::UI::Label> uiText;
    int currEnergy = 0;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* heartGainSfx = nullptr;
    Engine::Ref<Engine::ParticleSystem> gainParticle;
    int emitCount = 20;

    /// Where the hearts go: the icon's world position.
    Engine::Vector3 PivotPos() const;
    void OnHintEnergyChanged(int value);
    void OnGainEffect();

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription energyChanged_;
    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Core::DuredeHouse::HintEnergy
