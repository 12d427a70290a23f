/*
 * Mixes clip voices into blocks of interleaved stereo, with clock_ counting the output frames
 * rendered so far. Play queues a voice at a frame on that clock; Render marks which voices may be
 * heard, lets MixVoice add each due voice to the block, drops those that have ended and moves the
 * clock on. Other calls find a voice by id, and a stale id changes nothing. One mutex guards the
 * voices and the clock; it is not recursive, so the private helpers expect the caller to hold it.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace Engine {

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

std::int64_t AudioMixer::Clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

// std::clamp would let NaN through, and a NaN pitch would spoil the voice's position for good, so
// non-finite values become normal speed.
float AudioMixer::ClampPitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 8.0f) : 1.0f;
}

static float ClampVolume(float volume) {
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

// The voice keeps only a pointer, so the clip must outlive it and keep its samples unchanged while
// it plays. Ids start at 1, which leaves 0 free to mean no voice.
AudioMixer::VoiceId AudioMixer::Play(const AudioClip* clip, const VoiceSettings& settings,
                                     std::int64_t delayFrames, double startPosition) {
    if (!clip || clip->Samples() == 0)
        return 0;
    std::lock_guard lock(mutex_);
    Voice v;
    v.id = nextId_++;
    v.clip = clip;
    v.settings = settings;
    v.settings.volume = ClampVolume(settings.volume);
    v.settings.pitch = ClampPitch(settings.pitch);
    v.startFrame = clock_ + std::max<std::int64_t>(0, delayFrames);
    // A start at the very end is allowed: a one-shot then ends in its first block, and a loop
    // wraps to 0.
    v.position = std::clamp(startPosition, 0.0, static_cast<double>(clip->Samples()));
    voices_.push_back(v);
    return v.id;
}

// The pointer is good only while the lock is held, as adding or erasing voices can move the
// elements.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id)
            return &v;
    return nullptr;
}
const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id)
            return &v;
    return nullptr;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return id != 0 && Find(id) != nullptr;
}

bool AudioMixer::HasStarted(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    // This turns true once the block containing the start has been rendered: a voice due at frame
    // 512 has started when the clock reads 1024.
    return v && v->startFrame < clock_;
}

double AudioMixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? v->position : 0.0;
}

void AudioMixer::SetPosition(VoiceId id, double clipFrames) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id))
        v->position = std::clamp(clipFrames, 0.0, static_cast<double>(v->clip->Samples()));
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id))
        v->settings.volume = ClampVolume(volume);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id))
        v->settings.pitch = ClampPitch(pitch);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id))
        v->settings.loop = loop;
}

void AudioMixer::SetPriority(VoiceId id, int priority) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id))
        v->settings.priority = priority;
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::SetMaxAudibleVoices(int count) {
    std::lock_guard lock(mutex_);
    maxAudible_ = std::max(0, count);
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = ClampVolume(volume);
}

// nextId_ is left alone, so an id held from before the reset cannot match a later voice.
void AudioMixer::Reset() {
    std::lock_guard lock(mutex_);
    voices_.clear();
    clock_ = 0;
}

// Voices are appended and erased in order, so the stable sort leaves equals in order of their Play
// calls. Voices still waiting for their start take a place as well.
void AudioMixer::MarkAudible() {
    std::vector<Voice*> order;
    for (auto& v : voices_) {
        v.audible = false;
        order.push_back(&v);
    }
    // The most important voices sound; among equals the one started first keeps its place.
    std::stable_sort(order.begin(), order.end(), [](const Voice* a, const Voice* b) {
        return a->settings.priority < b->settings.priority;
    });
    for (std::size_t i = 0; i < order.size() && static_cast<int>(i) < maxAudible_; ++i)
        order[i]->audible = true;
}

bool AudioMixer::MixVoice(Voice& v, float* out, int from, int frames) {
    const AudioClip& clip = *v.clip;
    const auto data = clip.Data();
    const std::int64_t length = clip.Samples();
    const int channels = clip.Channels();
    // Clip frames to advance per output frame: a 44100 Hz clip at 48000 Hz output and pitch 1
    // steps by 0.91875. Pitch 0 gives a step of 0, so the voice stays where it is.
    const double step = static_cast<double>(clip.Frequency()) / sampleRate_ * v.settings.pitch;
    // An inaudible voice is mixed with gain 0 rather than skipped, so its position keeps moving
    // and it can return in the right place.
    const float gain = v.audible ? v.settings.volume * master_ : 0.0f;
    for (int f = from; f < frames; ++f) {
        if (v.position >= static_cast<double>(length)) {
            if (!v.settings.loop)
                return false;
            // Keeping the remainder avoids a jump in the loop: position 100.5 in a 100-frame clip
            // becomes 0.5.
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        auto i0 = static_cast<std::int64_t>(v.position);
        // The last frame blends towards the first one in a loop, and towards itself in a one-shot,
        // so the read stays inside the data.
        std::int64_t i1 = i0 + 1 < length ? i0 + 1 : (v.settings.loop ? 0 : i0);
        float t = static_cast<float>(v.position - static_cast<double>(i0));
        float l0 = data[i0 * channels], l1 = data[i1 * channels];
        // For mono, channels - 1 is 0, so the right side reads the same sample as the left.
        float r0 = data[i0 * channels + channels - 1], r1 = data[i1 * channels + channels - 1];
        out[2 * f] += (l0 + (l1 - l0) * t) * gain;
        out[2 * f + 1] += (r0 + (r1 - r0) * t) * gain;
        v.position += step;
    }
    // Checking again after the block lets a one-shot that finishes exactly at its end be removed
    // now, not one block later.
    if (v.position >= static_cast<double>(length)) {
        if (!v.settings.loop)
            return false;
        v.position = std::fmod(v.position, static_cast<double>(length)); // a loop never reports its end
    }
    return true;
}

void AudioMixer::Render(float* out, int frames) {
    std::fill(out, out + 2 * std::max(frames, 0), 0.0f);
    if (frames <= 0)
        return;
    std::lock_guard lock(mutex_);
    MarkAudible();
    const std::int64_t blockEnd = clock_ + frames;
    // Mixing and removal share one pass; erase_if calls the predicate once per voice, so none is
    // mixed twice.
    std::erase_if(voices_, [&](Voice& v) {
        if (v.startFrame >= blockEnd)
            return false;
        // With the clock at 1000 and 512 frames to render, a voice due at 1200 begins at offset
        // 200, and one due at 1600 waits for a later block.
        int from = static_cast<int>(std::max<std::int64_t>(0, v.startFrame - clock_));
        return !MixVoice(v, out, from, frames);
    });
    clock_ = blockEnd;
    // The device would clip anyway; clamping here keeps recordings and the device alike.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace Engine
