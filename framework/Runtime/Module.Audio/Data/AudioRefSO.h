/*
 * Holds one fixed clip with its channel, volume and loop flag, and answers the base class's
 * queries straight from those fields. The setters let code fill in a reference at run time, and
 * the next read sees the change. Until a clip is set the reference does not validate, so the play
 * operations of the base do nothing.
 */
#pragma once

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"

namespace Brasko::Module::Audio::Data {

/// A sound reference to one clip.
class AudioRefSO : public Base::AudioRefBase {
public:
    AudioChannel Channel() const override { return channel_; }
    const Engine::AudioClip* Clip() const override { return clip_; }
    float Volume() const override { return volume_; }
    bool Loop() const override { return loop_; }
    bool ShowLog() const override { return showLog; }
    /// True when a clip is set.
    bool Validate() const override { return clip_ != nullptr; }

    void SetChannel(AudioChannel channel) { channel_ = channel; }
    // Only the pointer is kept, so the clip must outlive its use through this reference.
    void SetClip(const Engine::AudioClip* clip) { clip_ = clip; }
    void SetVolume(float volume) { volume_ = volume; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Reflect(Engine::Reflector& r) override;

    bool showLog = false;

private:
    AudioChannel channel_ = AudioChannel::Sfx_Effect;
    const Engine::AudioClip* clip_ = nullptr;
    // A new reference plays at full volume, unlike the random one, whose volume starts at 0.
    float volume_ = 1.0f;
    bool loop_ = false;
};

} // namespace Brasko::Module::Audio::Data
