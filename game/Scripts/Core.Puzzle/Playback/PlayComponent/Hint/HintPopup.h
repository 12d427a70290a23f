#pragma once

#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "framework/Runtime/Effect/SimplePopEffect.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint {

/// The popup that offers the hint types. It pops and fades in and out, and refuses to change while it
/// animates, so a double press cannot flicker it.
class HintPopup : public Engine::Behaviour {
public:
    Engine::Ref<Brasko::Effect::SimplePopEffect> popEffect;
    Engine::Ref<Brasko::Effect::SimpleFadeEffect> fadeEffect;
    /// Active exactly while the popup is open (it catches a press outside to close it).
    Engine::Ref<Engine::GameObject> hintClosePanel;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* hintCloseSfx = nullptr;

    bool IsActive() const { return GetGameObject()->ActiveSelf(); }
    void SetActive(bool enable);
    /// Whether the show or hide is still running (tests read it).
    bool IsAnimating() const { return _seq.IsActive() && _seq.IsPlaying(); }

    void Reflect(Engine::Reflector& r) override;

private:
    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint
