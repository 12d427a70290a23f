/*
 * Owns the mixer and the output that pulls from it, both created on first use. The silent output
 * opens first, before the frame hook that advances it exists, so there is an output from then on.
 * UseDevice, UseSilent and Shutdown swap outputs, closing the old one before the next opens so
 * that two never render from the mixer at once.
 */
#include "platform/audio/AudioSystem.h"

#include <memory>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/Time.h"

namespace Engine {

namespace {

struct AudioState {
    AudioMixer mixer{48000};
    std::unique_ptr<AudioOutput> output;
    // Points into output without owning it; null while the device is in use.
    SilentAudioOutput* silent = nullptr;

    void OpenSilent() {
        if (output)
            output->Close();
        auto s = std::make_unique<SilentAudioOutput>();
        s->Open(mixer);
        silent = s.get();
        output = std::move(s);
    }
};

AudioState& State() {
    // Never destroyed: the device thread must not outlive a destroyed mixer at exit.
    static AudioState* state = [] {
        auto* s = new AudioState();
        s->OpenSilent();
        FrameHooks::Add(FramePhase::Input, [s] { s->output->Advance(Time::UnscaledDeltaTime()); }).Release();
        FrameHooks::AddResetHook([s] {
            // A reset replaces a silent output with a fresh one but leaves an open device running.
            s->mixer.Reset();
            if (s->silent)
                s->OpenSilent();
        }).Release();
        return s;
    }();
    return *state;
}

} // namespace

AudioMixer& AudioSystem::Mixer() {
    return State().mixer;
}

bool AudioSystem::UseDevice() {
    auto& s = State();
    auto device = std::make_unique<SdlAudioOutput>();
    if (s.output)
        s.output->Close();
    if (!device->Open(s.mixer)) {
        // OpenSilent closes the old output a second time, so an output's Close must tolerate being
        // repeated.
        s.OpenSilent();
        return false;
    }
    // Cleared first, because the assignment below destroys the object it points to.
    s.silent = nullptr;
    s.output = std::move(device);
    return true;
}

void AudioSystem::UseSilent() {
    State().OpenSilent();
}

SilentAudioOutput* AudioSystem::Silent() {
    return State().silent;
}

const char* AudioSystem::OutputName() {
    return State().output->Name();
}

void AudioSystem::Shutdown() {
    auto& s = State();
    if (s.output)
        s.output->Close();
    s.OpenSilent();
}

} // namespace Engine
