#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace Engine {

/// An output without a device: the frame loop drives its clock, so playback in tests and under
/// --headless follows frame time exactly. It can keep what it rendered for inspection.
class SilentAudioOutput : public AudioOutput {
public:
    bool Open(AudioMixer& mixer) override;
    void Close() override;
    /// Renders the frames that fall within the next `seconds` of the virtual clock.
    void Advance(double seconds) override;
    const char* Name() const override { return "silent"; }

    /// Renders exactly `frames` output frames.
    void RenderFrames(std::int64_t frames);
    /// Keeps every rendered frame (interleaved stereo) from now on; false drops what was kept.
    void SetCapture(bool capture);
    const std::vector<float>& Captured() const { return captured_; }
    double VirtualSeconds() const { return seconds_; }

private:
    AudioMixer* mixer_ = nullptr;
    double seconds_ = 0.0;
    std::int64_t framesRendered_ = 0;
    bool capture_ = false;
    std::vector<float> captured_;
    std::vector<float> scratch_;
};

} // namespace Engine
