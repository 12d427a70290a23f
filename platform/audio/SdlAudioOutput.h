#pragma once

#include <cstdint>

#include "platform/audio/AudioOutput.h"

namespace Engine {

/// The sound device through SDL: its audio callback pulls frames from the mixer on SDL's audio thread.
class SdlAudioOutput : public AudioOutput {
public:
    ~SdlAudioOutput() override;
    /// Opens the default device as 32-bit float stereo at the mixer's rate; false (logged) without one.
    bool Open(AudioMixer& mixer) override;
    void Close() override;
    const char* Name() const override { return "sdl"; }

private:
    static void Callback(void* self, std::uint8_t* stream, int length);

    AudioMixer* mixer_ = nullptr;
    std::uint32_t device_ = 0;
    bool initialisedSubsystem_ = false;
};

} // namespace Engine
