#pragma once

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Module.Audio/Data/AudioChannel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/tween/Tween.h"

namespace Brasko::Data {
class EasePairTweenConfig;
}

namespace Brasko::Module::Audio {

namespace Component {
class AudioPlayerUnit;
}
namespace Data::Base {
class AudioRefBase;
}

/// Routes every sound reference to the player of its channel. Each static operation does nothing
/// without a singleton.
class AudioSingleton : public Core::MonoSingleton<AudioSingleton> {
public:
    static void Play(const Data::Base::AudioRefBase* audioRef, bool fade);
    static void PlayOneShot(const Data::Base::AudioRefBase* audioRef, float delay = 0.0f);
    /// Stops whatever plays on the default source of the reference's channel.
    static void Stop(const Data::Base::AudioRefBase* audioRef, bool fade);
    static void StopChannel(Data::AudioChannel channel, bool fade);
    static void SwitchFade(const Data::Base::AudioRefBase* audioRef, bool skipOnSame);
    /// The channel player's control tween; none without a singleton or a player.
    static ::Tween::Tween SetControlVolume(Data::AudioChannel channel, float volume);

    Audio::Component::AudioPlayerUnit* GetPlayer(const Data::Base::AudioRefBase* audioRef);
    /// The table's player, or one made at run time (and added to the table); none when that fails.
    Audio::Component::AudioPlayerUnit* GetPlayer(Data::AudioChannel channel);

    void Reflect(Engine::Reflector& r) override;

    const Brasko::Data::EasePairTweenConfig* fadeTweenConfig = nullptr;
    Engine::SerializableDictionary<Data::AudioChannel, Engine::Ref<Audio::Component::AudioPlayerUnit>>
        players;
};

} // namespace Brasko::Module::Audio
