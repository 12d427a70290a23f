#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace AudioTest {

/// A mono clip whose every sample is `value`: easy to find in a mix.
inline std::unique_ptr<Engine::AudioClip> ConstantClip(float value, int frames, int rate = 48000) {
    return Engine::AudioClip::FromSamples(
        "constant", std::vector<float>(static_cast<std::size_t>(frames), value), 1, rate);
}

/// Index of the first stereo frame whose left sample is not zero, or -1.
inline std::int64_t FirstSoundingFrame(const std::vector<float>& stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2)
        if (stereo[i] != 0.0f)
            return static_cast<std::int64_t>(i / 2);
    return -1;
}

inline double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

} // namespace AudioTest
