#pragma once

#include "framework/Runtime/Module.Transition/Effect/TransitionEffect.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI
namespace Brasko::Module::Audio::Data {
class AudioRefSO;
}

namespace Brasko::Module::Transition::Effect {

/// A cover whose round hole shrinks to nothing over the scene and grows again over the next: the
/// target's rectangle (the hole) goes from `radius` square to zero and back. Loading group and sounds
/// as for the fade.
class TransitionEffect_Mask : public TransitionEffect {
public:
    ::Tween::Sequence StartTransition() override;
    ::Tween::Sequence EndTransition() override;

    void Reflect(Engine::Reflector& r) override;

    float radius = 652.0f;
    Engine::Ref<Engine::UI::RectTransform> target;
    Engine::Ref<Engine::UI::CanvasGroup> loadingGroup;
    float canvasGroupDuration = 0.2f;
    const Audio::Data::AudioRefSO* fadeStartSfx = nullptr;
    const Audio::Data::AudioRefSO* fadeEndSfx = nullptr;

private:
    ::Tween::Sequence _seq;
};

} // namespace Brasko::Module::Transition::Effect
