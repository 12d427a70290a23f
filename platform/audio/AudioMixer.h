#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace Engine {

class AudioClip;

/// Our own mixer: mixes any number of clip voices into interleaved stereo floats at the output rate, with
/// per-voice gain, pitch by resampling (linear interpolation) and sample-exact scheduled starts.
/// Thread-safe: the audio callback renders while the main thread starts and changes voices.
class AudioMixer {
public:
    using VoiceId = std::uint64_t;

    struct VoiceSettings {
        bool loop = false;
        /// 0..1.
        float volume = 1.0f;
        /// Playback speed; 2 plays an octave up in half the time. Clamped to 0..8 (no reverse play).
        float pitch = 1.0f;
        /// 0 most important .. 256 least; when more voices sound than MaxAudibleVoices, the least
        /// important ones go on silently.
        int priority = 128;
    };

    explicit AudioMixer(int sampleRate = 48000);

    int SampleRate() const { return sampleRate_; }
    /// Output frames rendered since the start (or the last Reset).
    std::int64_t Clock() const;

    /// Starts `clip` `delayFrames` output frames after the current clock; 0 plays from the next frame
    /// rendered. Returns 0 (no voice) for a clip without samples.
    VoiceId Play(const AudioClip* clip, const VoiceSettings& settings, std::int64_t delayFrames = 0,
                 double startPosition = 0.0);
    void Stop(VoiceId id);
    void StopAll();
    /// True while scheduled or sounding; false once stopped or after a one-shot's last sample.
    bool IsPlaying(VoiceId id) const;
    /// Whether the voice's scheduled start has been reached.
    bool HasStarted(VoiceId id) const;
    /// The voice's position in the clip's sample frames; 0 for no voice.
    double Position(VoiceId id) const;
    void SetPosition(VoiceId id, double clipFrames);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    void SetPriority(VoiceId id, int priority);
    int VoiceCount() const;

    void SetMaxAudibleVoices(int count);
    void SetMasterVolume(float volume);

    /// Renders `frames` stereo frames into `out` (2 x frames floats) and advances the clock.
    void Render(float* out, int frames);
    /// Stops every voice and sets the clock back to 0.
    void Reset();

    static float ClampPitch(float pitch);

private:
    struct Voice {
        VoiceId id = 0;
        const AudioClip* clip = nullptr;
        VoiceSettings settings;
        std::int64_t startFrame = 0;
        double position = 0.0;
        bool audible = true;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void MarkAudible();
    // Mixes one voice into `out` from frame `from` of the block; false when a one-shot has ended.
    bool MixVoice(Voice& v, float* out, int from, int frames);

    mutable std::mutex mutex_;
    int sampleRate_;
    std::int64_t clock_ = 0;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    int maxAudible_ = 32;
    float master_ = 1.0f;
};

} // namespace Engine
