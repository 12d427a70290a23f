#pragma once

namespace Engine {

class AudioMixer;
class SilentAudioOutput;

/// The one mixer of the program and its output. The silent output (a virtual clock advanced by the frame
/// loop at the start of every frame) is the default; the game switches to the sound device unless it runs
/// headless. A new world stops every voice and sets the clock back to 0.
class AudioSystem {
public:
    static AudioMixer& Mixer();
    /// Plays through the sound device; false (and the silent output stays) when there is none.
    static bool UseDevice();
    /// Plays on the frame-driven virtual clock.
    static void UseSilent();
    /// The silent output when it is in use, else null.
    static SilentAudioOutput* Silent();
    /// "silent" or "sdl".
    static const char* OutputName();
    /// Closes the output (at exit).
    static void Shutdown();
};

} // namespace Engine
