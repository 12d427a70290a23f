#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"

namespace Engine::UI {
class Slider;
class Label;
} // namespace Engine::UI
namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}

namespace Tovrin::Module::UI::Popup::Setting {

/// A volume row: the slider mirrors a shared volume (0 to 1) and shows it as a whole number; the sample
/// sound plays once per frame however many changes the frame brought.
class OptionModifier_Slider : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Slider> slider;
    Shared::FloatVariable* variable = nullptr;
    Engine::Ref<Engine::UI::Label> valueLabel;
    float labelModifier = 100.0f;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* refSound = nullptr;
    bool playScheduled = false;

    void OnChanged(float value);
    void PlayRefSound();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Engine::Subscription changedSub_;
};

} // namespace Tovrin::Module::UI::Popup::Setting
