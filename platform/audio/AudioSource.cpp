/*
 * Drives a single mixer voice for a component. The fields hold the wanted settings; each setter
 * stores its value and forwards it to the current voice, and StartVoice passes them all to a new
 * one. voice_ is 0 when nothing was started, and may still name a voice that has ended, so the
 * mixer has the last word on whether it plays. startTime_ holds a position chosen while idle until
 * the next start uses it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("clip", clip_);
    r.Field("loop", loop_);
    r.Field("volume", volume_);
    r.Field("pitch", pitch_);
    r.Field("priority", priority_);
    r.Field("mute", mute_);
    r.Field("playOnAwake", playOnAwake_);
    r.Field("spatialBlend", spatialBlend);
    r.Field("dopplerLevel", dopplerLevel);
    r.Field("rolloffMode", rolloffMode);
    r.Field("minDistance", minDistance);
    r.Field("maxDistance", maxDistance);
    r.Field("reverbZoneMix", reverbZoneMix);
}

// Muting sends volume 0 and leaves volume_ intact, so unmuting restores it. The mixer's Play
// clamps volume and pitch, which covers values that Reflect loaded without the setters.
AudioMixer::VoiceSettings AudioSource::Settings() const {
    return {loop_, mute_ ? 0.0f : volume_, pitch_, priority_};
}

// Stop also clears a pending start time; setting the same clip again leaves both alone.
void AudioSource::SetClip(const AudioClip* clip) {
    if (clip != clip_)
        Stop();
    clip_ = clip;
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    AudioSystem::Mixer().SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    AudioSystem::Mixer().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = AudioMixer::ClampPitch(pitch);
    AudioSystem::Mixer().SetPitch(voice_, pitch_);
}

void AudioSource::SetPriority(int priority) {
    priority_ = std::clamp(priority, 0, 256);
    AudioSystem::Mixer().SetPriority(voice_, priority_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    AudioSystem::Mixer().SetVolume(voice_, mute_ ? 0.0f : volume_);
}

// The old voice is stopped first, so a source never has two. The start time is used once: 1.5 s of
// a 44100 Hz clip begins at frame 66150, and the next start is from 0 again.
void AudioSource::StartVoice(std::int64_t delayFrames) {
    auto& mixer = AudioSystem::Mixer();
    mixer.Stop(voice_);
    voice_ = 0;
    if (!clip_)
        return;
    double start = static_cast<double>(startTime_) * clip_->Frequency();
    startTime_ = 0.0f;
    voice_ = mixer.Play(clip_, Settings(), delayFrames, start);
}

void AudioSource::Play() {
    StartVoice(0);
}

void AudioSource::PlayDelayed(float seconds) {
    // The delay counts output frames, not clip frames: 0.5 s at 48000 Hz is 24000. A non-finite
    // delay starts at once.
    double frames =
        std::isfinite(seconds) ? std::max(0.0f, seconds) * AudioSystem::Mixer().SampleRate() : 0.0;
    StartVoice(std::llround(frames));
}

void AudioSource::Stop() {
    AudioSystem::Mixer().Stop(voice_);
    voice_ = 0;
    startTime_ = 0.0f;
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && AudioSystem::Mixer().IsPlaying(voice_);
}

// When idle this is the pending start time, which StartVoice and Stop set back to 0.
float AudioSource::Time() const {
    if (!clip_ || !IsPlaying())
        return startTime_;
    return static_cast<float>(AudioSystem::Mixer().Position(voice_) / clip_->Frequency());
}

// While playing, this seeks within the voice; otherwise it is kept for the next start. Without a
// clip the length is 0, so the time becomes 0: set the clip first.
void AudioSource::SetTime(float seconds) {
    float t = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, ClipLength()) : 0.0f;
    if (IsPlaying())
        AudioSystem::Mixer().SetPosition(voice_, static_cast<double>(t) * clip_->Frequency());
    else
        startTime_ = t;
}

float AudioSource::ClipLength() const {
    return clip_ ? clip_->Length() : 0.0f;
}

// This runs on every enable, so a source that was disabled starts its clip anew.
void AudioSource::OnEnable() {
    if (playOnAwake_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace Engine
