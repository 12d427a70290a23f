/*
 * Guards each play operation with the derived class's Validate, then passes the reference itself
 * to the audio singleton, which does the playing.
 */
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"

#include "framework/Runtime/Module.Audio/AudioSingleton.h"

namespace Brasko::Module::Audio::Data::Base {

// This operation is virtual, so an override replaces the check as well as the call.
void AudioRefBase::Play(bool fade) const {
    if (!Validate())
        return;
    AudioSingleton::Play(this, fade);
}

void AudioRefBase::PlayOneShot() const {
    // The check is left to the overload with a delay, so a reference is validated once per call
    // here.
    PlayOneShot(0.0f);
}

void AudioRefBase::PlayOneShot(float delay) const {
    if (!Validate())
        return;
    AudioSingleton::PlayOneShot(this, delay);
}

void AudioRefBase::Stop(bool fade) const {
    if (!Validate())
        return;
    AudioSingleton::Stop(this, fade);
}

void AudioRefBase::SwitchFade(bool skipOnSame) const {
    if (!Validate())
        return;
    AudioSingleton::SwitchFade(this, skipOnSame);
}

void AudioRefBase::Log(std::string_view /*message*/) const {}

} // namespace Brasko::Module::Audio::Data::Base
