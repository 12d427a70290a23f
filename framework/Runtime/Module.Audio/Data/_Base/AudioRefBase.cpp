#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"

namespace Brasko::Module::Audio::Data::Base {

// Waiting for the channel players: until the audio singleton routes references to them, a valid
// reference is accepted and nothing plays. Each body keeps the validation step that the routing needs.

void AudioRefBase::Play(bool /*fade*/) const {
    if (!Validate())
        return;
}

void AudioRefBase::PlayOneShot() const {
    PlayOneShot(0.0f);
}

void AudioRefBase::PlayOneShot(float /*delay*/) const {
    if (!Validate())
        return;
}

void AudioRefBase::Stop(bool /*fade*/) const {
    if (!Validate())
        return;
}

void AudioRefBase::SwitchFade(bool /*skipOnSame*/) const {
    if (!Validate())
        return;
}

void AudioRefBase::Log(std::string_view /*message*/) const {}

} // namespace Brasko::Module::Audio::Data::Base
