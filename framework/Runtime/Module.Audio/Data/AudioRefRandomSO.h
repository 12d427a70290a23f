#pragma once

#include <vector>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"

namespace Brasko::Module::Audio::Data {

/// A sound reference to a random clip of a list. Every read of `Clip()` draws anew, so the clip that is
/// validated and the clip that plays are independent draws.
class AudioRefRandomSO : public Base::AudioRefBase {
public:
    AudioChannel Channel() const override { return channel; }
    /// None for an empty list (without drawing), else a uniformly drawn clip.
    const Engine::AudioClip* Clip() const override;
    float Volume() const override { return volume; }
    bool Loop() const override { return loop; }
    bool ShowLog() const override { return showLog; }
    /// Draws once and is true when that draw is a clip.
    bool Validate() const override { return Clip() != nullptr; }

    void Reflect(Engine::Reflector& r) override;

    AudioChannel channel = AudioChannel::Sfx_Effect;
    std::vector<const Engine::AudioClip*> clips;
    float volume = 0.0f;
    bool loop = false;
    bool showLog = false;
};

} // namespace Brasko::Module::Audio::Data
