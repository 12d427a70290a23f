#pragma once

namespace Engine {

class AudioMixer;

/// Where the mixer's frames go: a sound device, or nowhere on a virtual clock.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts pulling frames from `mixer`; false when the output cannot start.
    virtual bool Open(AudioMixer& mixer) = 0;
    virtual void Close() = 0;
    /// Called once per frame with the frame's unscaled length; outputs on a virtual clock render here.
    virtual void Advance(double seconds) { (void)seconds; }
    virtual const char* Name() const = 0;
};

} // namespace Engine
