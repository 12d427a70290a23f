#pragma once

#include <cstdint>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Behaviour.h"

namespace Engine {

class AudioClip;

/// How a 3-D source fades with distance; kept for content, the game's sounds are all 2-D.
enum class AudioRolloffMode : int { Logarithmic = 0, Linear = 1, Custom = 2 };

/// Plays one clip at a time through the program's mixer. Disabling or destroying the source stops it.
class AudioSource : public Behaviour {
public:
    const AudioClip* Clip() const { return clip_; }
    /// A different clip stops what is playing.
    void SetClip(const AudioClip* clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    float Volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    /// Clamped to 0..8; 2 plays twice as fast.
    void SetPitch(float pitch);
    /// 0 most important .. 256 least.
    int Priority() const { return priority_; }
    void SetPriority(int priority);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Starts the clip from the set time (0 unless SetTime ran), replacing what plays.
    void Play();
    /// Starts the clip `seconds` from now, to the output sample.
    void PlayDelayed(float seconds);
    void Stop();
    /// True from Play (a delayed start included) until Stop or a one-shot's end; a loop plays until
    /// stopped.
    bool IsPlaying() const;
    /// The playback position in seconds of the clip; 0 when it has ended or was stopped.
    float Time() const;
    void SetTime(float seconds);
    /// Seconds of the clip; 0 without one.
    float ClipLength() const;

    // 2-D distance settings: stored for content and copies.
    float spatialBlend = 0.0f;
    float dopplerLevel = 1.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    float reverbZoneMix = 1.0f;

    void Reflect(Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioMixer::VoiceSettings Settings() const;
    void StartVoice(std::int64_t delayFrames);

    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    int priority_ = 128;
    bool mute_ = false;
    bool playOnAwake_ = false;
    float startTime_ = 0.0f;
    AudioMixer::VoiceId voice_ = 0;
};

} // namespace Engine
