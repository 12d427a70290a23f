/*
 * Draws one clip of the list on each read, and gives the reflector the reference's fields after
 * those of the base.
 */
#include "framework/Runtime/Module.Audio/Data/AudioRefRandomSO.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Audio::Data {

ENGINE_REGISTER(AudioRefRandomSO);

const Engine::AudioClip* AudioRefRandomSO::Clip() const {
    if (clips.empty())
        return nullptr;
    // Three clips give Range(0, 3), so the index relies on the upper bound being left out of the
    // draw.
    return clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clips.size())))];
}

void AudioRefRandomSO::Reflect(Engine::Reflector& r) {
    AudioRefBase::Reflect(r);
    r.Field("channel", channel);
    r.Field("clips", clips);
    r.Field("volume", volume);
    r.Field("loop", loop);
    r.Field("showLog", showLog);
}

} // namespace Brasko::Module::Audio::Data
