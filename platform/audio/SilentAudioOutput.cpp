/*
 * Drives the mixer from a virtual clock instead of a sound device. Advance turns total elapsed
 * time into a frame target and has RenderFrames make up the difference in blocks. Both do nothing
 * unless Open has set the mixer.
 */
#include "platform/audio/SilentAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"

namespace Engine {

bool SilentAudioOutput::Open(AudioMixer& mixer) {
    mixer_ = &mixer;
    seconds_ = 0.0;
    framesRendered_ = 0;
    return true;
}

void SilentAudioOutput::Close() {
    mixer_ = nullptr;
}

void SilentAudioOutput::Advance(double seconds) {
    // The negated comparison also turns away NaN, which would otherwise stay in the running total.
    if (!mixer_ || !(seconds > 0.0))
        return;
    seconds_ += seconds;
    // The target comes from the total time, so fractions of a frame never drift.
    auto target = static_cast<std::int64_t>(std::floor(seconds_ * mixer_->SampleRate() + 1e-6));
    // Frames rendered directly through RenderFrames count as well; a target already passed gives a
    // negative number, which renders nothing.
    RenderFrames(target - framesRendered_);
}

void SilentAudioOutput::RenderFrames(std::int64_t frames) {
    if (!mixer_)
        return;
    constexpr std::int64_t Block = 1024;
    while (frames > 0) {
        int n = static_cast<int>(std::min(frames, Block));
        // Two floats per frame, since the mixer writes interleaved stereo.
        scratch_.resize(static_cast<std::size_t>(2 * n));
        mixer_->Render(scratch_.data(), n);
        if (capture_)
            captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
        framesRendered_ += n;
        frames -= n;
    }
}

void SilentAudioOutput::SetCapture(bool capture) {
    capture_ = capture;
    if (!capture)
        captured_.clear();
}

} // namespace Engine
