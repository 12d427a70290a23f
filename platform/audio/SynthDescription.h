#pragma once

#include <string>
#include <vector>

namespace Engine {

class Reflector;

/// One voice of a synthesized sound: a waveform with a pitch sweep and an attack-decay-sustain-release
/// envelope, or a run of notes played one after another.
struct SynthLayer {
    /// "sine", "square", "triangle", "saw" or "noise".
    std::string wave = "sine";
    float start = 0.0f;
    /// Seconds; for a run of notes, the length of the whole run is notes x noteLength.
    float duration = 0.1f;
    float frequency = 440.0f;
    /// The frequency the sweep reaches at the end of the layer (or of each note); 0: no sweep.
    float frequencyEnd = 0.0f;
    float volume = 0.5f;
    float attack = 0.005f;
    float decay = 0.05f;
    /// Level held after the decay, relative to the peak.
    float sustain = 0.7f;
    float release = 0.05f;
    /// Semitone offsets from `frequency`; when set, each plays for `noteLength` seconds. A value of -99 or
    /// below is a rest.
    std::vector<float> notes;
    float noteLength = 0.125f;
    /// Seed of the noise waveform, so that a synthesized clip is the same on every run.
    int seed = 1;

    void Reflect(Reflector& r);
};

/// A small description of a sound, synthesized when its clip loads.
struct SynthDescription {
    int sampleRate = 44100;
    /// Seconds; 0: up to the end of the last layer (a looping track sets it to its loop length).
    float length = 0.0f;
    float gain = 1.0f;
    std::vector<SynthLayer> layers;

    void Reflect(Reflector& r);
};

} // namespace Engine
