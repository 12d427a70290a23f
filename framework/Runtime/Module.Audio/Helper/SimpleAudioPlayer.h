#pragma once

#include "platform/engine/Behaviour.h"

namespace Brasko::Module::Audio::Data {
class AudioRefSO;
}

namespace Brasko::Module::Audio::Helper {

/// Plays one sound reference when its object is enabled, and offers the reference's operations to
/// interface events.
class SimpleAudioPlayer : public Engine::Behaviour {
public:
    enum class Mode { None = 0, Play = 1, PlayFadeIn = 2, SwitchFade = 3, PlayOneShot = 4 };

    void Play();
    void PlayFadeIn();
    void Stop();
    void StopFadeOut();
    void SwitchFade();
    void PlayOneShot();

    void Reflect(Engine::Reflector& r) override;

    Mode onEnableMode = Mode::None;
    const Data::AudioRefSO* audioRef = nullptr;

protected:
    void OnEnable() override;
};

} // namespace Brasko::Module::Audio::Helper
