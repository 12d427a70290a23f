/*
 * Gives the reflector the fields of a single-clip reference, after those of the base.
 */
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Audio::Data {

ENGINE_REGISTER(AudioRefSO);

void AudioRefSO::Reflect(Engine::Reflector& r) {
    AudioRefBase::Reflect(r);
    // The keys are separate from the member names, `_Clip` for `clip_`, so renaming a member need
    // not change its key.
    r.Field("_Channel", channel_);
    r.Field("_Clip", clip_);
    r.Field("_Volume", volume_);
    r.Field("_Loop", loop_);
    r.Field("showLog", showLog);
}

} // namespace Brasko::Module::Audio::Data
