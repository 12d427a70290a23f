/*
 * Runs the operation chosen by `onEnableMode` each time the object is enabled, and registers the
 * same operations by name for callers that find them that way. Play and one-shot calls go through
 * the reference, which validates itself; the stop and switch operations validate it here and call
 * the singleton directly. Without a reference, each operation does nothing.
 */
#include "framework/Runtime/Module.Audio/Helper/SimpleAudioPlayer.h"

#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Audio::Helper {

ENGINE_REGISTER(SimpleAudioPlayer);

void SimpleAudioPlayer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("onEnableMode", onEnableMode);
    r.Field("audioRef", audioRef);
    // The strings are what a lookup by name sees, so they have to stay the same when a method is
    // renamed.
    r.Method("Play", &SimpleAudioPlayer::Play);
    r.Method("PlayFadeIn", &SimpleAudioPlayer::PlayFadeIn);
    r.Method("Stop", &SimpleAudioPlayer::Stop);
    r.Method("StopFadeOut", &SimpleAudioPlayer::StopFadeOut);
    r.Method("SwitchFade", &SimpleAudioPlayer::SwitchFade);
    r.Method("PlayOneShot", &SimpleAudioPlayer::PlayOneShot);
}

void SimpleAudioPlayer::OnEnable() {
    // There is no default case: a stored number outside the enum, such as 9, plays nothing.
    switch (onEnableMode) {
    case Mode::Play:
        Play();
        break;
    case Mode::PlayFadeIn:
        PlayFadeIn();
        break;
    case Mode::SwitchFade:
        SwitchFade();
        break;
    case Mode::PlayOneShot:
        PlayOneShot();
        break;
    case Mode::None:
        break;
    }
}

void SimpleAudioPlayer::Play() {
    if (audioRef)
        audioRef->Play(false);
}

void SimpleAudioPlayer::PlayFadeIn() {
    if (audioRef)
        audioRef->Play(true);
}

void SimpleAudioPlayer::Stop() {
    // The null test must come first, since Validate is a virtual call through the pointer.
    if (audioRef && audioRef->Validate())
        AudioSingleton::Stop(audioRef, false);
}

void SimpleAudioPlayer::StopFadeOut() {
    if (audioRef && audioRef->Validate())
        AudioSingleton::Stop(audioRef, true);
}

void SimpleAudioPlayer::SwitchFade() {
    // `true` is `skipOnSame`, the same value the reference's own SwitchFade uses by default.
    if (audioRef && audioRef->Validate())
        AudioSingleton::SwitchFade(audioRef, true);
}

void SimpleAudioPlayer::PlayOneShot() {
    if (audioRef)
        audioRef->PlayOneShot();
}

} // namespace Brasko::Module::Audio::Helper
