/*
 * Directs sound requests to one player per channel. The static operations find the singleton, ask
 * GetPlayer for the channel's player and forward the call; GetPlayer looks in the serialized table
 * first and creates a player on demand. Fades, volumes and the choice of source are left to the
 * player.
 */
#include "framework/Runtime/Module.Audio/AudioSingleton.h"

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Module.Audio/Component/AudioPlayerUnit.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Audio {

ENGINE_REGISTER(AudioSingleton);

namespace {
// Calls ResetAtStartup during static initialization. The constant only gives the call a place to
// run and is never read, hence maybe_unused.
[[maybe_unused]] const bool ResetRegistered = AudioSingleton::ResetAtStartup();
}

void AudioSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("fadeTweenConfig", fadeTweenConfig);
    r.Field("players", players);
}

Audio::Component::AudioPlayerUnit* AudioSingleton::GetPlayer(const Data::Base::AudioRefBase* audioRef) {
    return audioRef ? GetPlayer(audioRef->Channel()) : nullptr;
}

Audio::Component::AudioPlayerUnit* AudioSingleton::GetPlayer(Data::AudioChannel channel) {
    // Two tests, because the table may have an entry for the channel whose player is missing; such
    // a channel gets a new player below.
    if (const auto* found = players.Find(channel))
        if (Audio::Component::AudioPlayerUnit* player = found->Get())
            return player;
    auto* player = Audio::Component::AudioPlayerUnit::CreateInstance(
        GetTransform(), "(AudioPlayerUnit) " + Data::AudioChannelName(channel), fadeTweenConfig);
    // A failed creation is not stored, so the next request for the channel tries again.
    if (player)
        players.Set(channel, Engine::Ref<Audio::Component::AudioPlayerUnit>(player));
    return player;
}

void AudioSingleton::Play(const Data::Base::AudioRefBase* audioRef, bool fade) {
    AudioSingleton* self = nullptr;
    // A reference without a clip is dropped before the player is reached, so it neither creates a
    // player nor interrupts the sound that is playing.
    if (!audioRef || !audioRef->Clip() || !TryGetInstance(self))
        return;
    if (auto* player = self->GetPlayer(audioRef))
        player->Play(audioRef, fade);
}

void AudioSingleton::PlayOneShot(const Data::Base::AudioRefBase* audioRef, float delay) {
    AudioSingleton* self = nullptr;
    // The reference needs no test here: GetPlayer returns null for a null one, and the player
    // itself ignores a missing clip.
    if (!TryGetInstance(self))
        return;
    if (auto* player = self->GetPlayer(audioRef))
        player->PlayOneShot(audioRef, delay);
}

void AudioSingleton::Stop(const Data::Base::AudioRefBase* audioRef, bool fade) {
    if (audioRef)
        StopChannel(audioRef->Channel(), fade);
}

void AudioSingleton::StopChannel(Data::AudioChannel channel, bool fade) {
    AudioSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return;
    // GetPlayer may create the player here too, so even a stop on an unused channel adds one to
    // the table.
    if (auto* player = self->GetPlayer(channel))
        player->Stop(fade);
}

void AudioSingleton::SwitchFade(const Data::Base::AudioRefBase* audioRef, bool skipOnSame) {
    AudioSingleton* self = nullptr;
    if (!audioRef || !audioRef->Clip() || !TryGetInstance(self))
        return;
    if (auto* player = self->GetPlayer(audioRef))
        player->SwitchFade(audioRef, skipOnSame);
}

::Tween::Tween AudioSingleton::SetControlVolume(Data::AudioChannel channel, float volume) {
    AudioSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return {};
    // The volume belongs to the player, so setting it before the channel's first sound creates the
    // player that will hold it.
    if (auto* player = self->GetPlayer(channel))
        return player->SetControlVolume(volume);
    return {};
}

} // namespace Brasko::Module::Audio
