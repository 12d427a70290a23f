#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/SynthDescription.h"
#include "platform/engine/Asset.h"

namespace Engine {

/// Sound data: 32-bit float samples, interleaved by channel (1 or 2), at the clip's own frequency.
/// Loaded from a WAV file (content/<path>.wav, or a JSON asset whose "wav" names one) or synthesized from
/// the "synth" description of a JSON asset.
class AudioClip : public Asset {
public:
    AudioClip() = default;
    /// A clip made in code (tests, tools).
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency);

    int Channels() const { return channels_; }
    /// Sample frames per second.
    int Frequency() const { return frequency_; }
    /// Sample frames (one per channel group).
    std::int64_t Samples() const {
        return channels_ > 0 ? static_cast<std::int64_t>(data_.size()) / channels_ : 0;
    }
    /// Seconds.
    float Length() const { return frequency_ > 0 ? static_cast<float>(Samples()) / frequency_ : 0.0f; }
    std::span<const float> Data() const { return data_; }

    void Reflect(Reflector& r) override;
    /// Reads the WAV file or synthesizes the description; a broken one throws a ContentError naming the
    /// asset's file and the field.
    void OnLoaded() override;

private:
    void SetSamples(std::vector<float> interleaved, int channels, int frequency);

    std::string wav_;
    std::optional<SynthDescription> synth_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
};

} // namespace Engine
