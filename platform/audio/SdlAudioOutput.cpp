/*
 * Plays the mixer through SDL, whose audio thread calls Callback whenever it needs another block.
 * Open prepares the subsystem and the device, undoing its work on failure; Close can be repeated
 * and also serves the destructor.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/engine/Log.h"

namespace Engine {

SdlAudioOutput::~SdlAudioOutput() {
    Close();
}

bool SdlAudioOutput::Open(AudioMixer& mixer) {
    Close();
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
            return false;
        }
        // Remembered so that Close shuts down the subsystem only if this object started it.
        initialisedSubsystem_ = true;
    }
    // Set before the device opens, since the callback reads it on another thread.
    mixer_ = &mixer;
    SDL_AudioSpec want{};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // 1024 frames are about 21 ms at 48000 Hz.
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to the device's format, so the mixer's rate and layout stay exact.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        Log::Warning(std::string("audio: cannot open the sound device (") + SDL_GetError() +
                     "); playing silently");
        Close();
        return false;
    }
    // SDL opens devices paused; the callbacks begin here.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close() {
    if (device_ != 0) {
        // Closing the device ends its callbacks, so mixer_ is cleared only after that.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (initialisedSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialisedSubsystem_ = false;
    }
    mixer_ = nullptr;
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int length) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // A stereo frame takes 8 bytes, so 8192 bytes ask for 1024 frames.
    int frames = length / static_cast<int>(2 * sizeof(float));
    if (out->mixer_)
        out->mixer_->Render(reinterpret_cast<float*>(stream), frames);
    else
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
}

} // namespace Engine
