#pragma once

#include "framework/Runtime/Module.Transition/Effect/TransitionEffect.h"

namespace Engine::UI {
class CanvasGroup;
}
namespace Brasko::Module::Audio::Data {
class AudioRefSO;
}

namespace Brasko::Module::Transition::Effect {

/// A full-screen group fades in over the scene and out over the next, with an optional loading group
/// shown while covered and a sound at the start of each half.
class TransitionEffect_Fade : public TransitionEffect {
public:
    ::Tween::Sequence StartTransition() override;
    ::Tween::Sequence EndTransition() override;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::CanvasGroup> target;
    Engine::Ref<Engine::UI::CanvasGroup> loadingGroup;
    float canvasGroupDuration = 0.2f;
    const Audio::Data::AudioRefSO* fadeStartSfx = nullptr;
    const Audio::Data::AudioRefSO* fadeEndSfx = nullptr;

private:
    ::Tween::Sequence _seq;
};

} // namespace Brasko::Module::Transition::Effect
