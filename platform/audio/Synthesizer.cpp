#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/engine/Reflector.h"

namespace Engine {

void SynthLayer::Reflect(Reflector& r) {
    r.Field("wave", wave);
    r.Field("start", start);
    r.Field("duration", duration);
    r.Field("frequency", frequency);
    r.Field("frequencyEnd", frequencyEnd);
    r.Field("volume", volume);
    r.Field("attack", attack);
    r.Field("decay", decay);
    r.Field("sustain", sustain);
    r.Field("release", release);
    r.Field("notes", notes);
    r.Field("noteLength", noteLength);
    r.Field("seed", seed);
}

void SynthDescription::Reflect(Reflector& r) {
    r.Field("sampleRate", sampleRate);
    r.Field("length", length);
    r.Field("gain", gain);
    r.Field("layers", layers);
}

namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

std::optional<Wave> WaveOf(const std::string& name) {
    static const std::pair<const char*, Wave> table[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw}, {"noise", Wave::Noise}};
    for (auto& [text, wave] : table)
        if (name == text)
            return wave;
    return std::nullopt;
}

constexpr float Rest = -99.0f;

// A small deterministic generator; the same seed gives the same noise on every machine.
struct Noise {
    std::uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

float Envelope(const SynthLayer& l, float t, float length) {
    float releaseStart = std::max(0.0f, length - l.release);
    float level;
    if (t < l.attack)
        level = t / l.attack;
    else if (t < l.attack + l.decay)
        level = 1.0f - (1.0f - l.sustain) * (t - l.attack) / l.decay;
    else
        level = l.sustain;
    if (t >= releaseStart && l.release > 0.0f)
        level *= std::max(0.0f, (length - t) / l.release);
    return level;
}

float Oscillate(Wave wave, double phase, Noise& noise, float& held, double& lastCycle) {
    double frac = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * frac));
    case Wave::Square: return frac < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle: return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
    case Wave::Saw: return static_cast<float>(2.0 * frac - 1.0);
    case Wave::Noise:
        // Noise changes value once per cycle, so its frequency colours it from hiss to rumble.
        if (std::floor(phase) != lastCycle) {
            lastCycle = std::floor(phase);
            held = noise.Next();
        }
        return held;
    }
    return 0.0f;
}

// Adds one note (or the whole of a layer without notes) into `out`, wrapping around when the sound loops.
void AddNote(std::vector<float>& out, const SynthLayer& l, Wave wave, float startSec, float length, float f0,
             int rate, bool wrap, Noise& noise) {
    float f1 = l.frequencyEnd > 0.0f ? l.frequencyEnd * (f0 / l.frequency) : f0;
    auto first = static_cast<std::int64_t>(std::llround(startSec * rate));
    auto count = static_cast<std::int64_t>(std::llround(length * rate));
    double phase = 0.0, lastCycle = -1.0;
    float held = 0.0f;
    auto total = static_cast<std::int64_t>(out.size());
    for (std::int64_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float progress = count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f;
        double f = f0 * std::pow(f1 / f0, progress); // exponential sweeps sound even across octaves
        float v = Oscillate(wave, phase, noise, held, lastCycle) * Envelope(l, t, length) * l.volume;
        phase += f / rate;
        std::int64_t at = first + i;
        if (wrap)
            at %= total;
        if (at >= 0 && at < total)
            out[static_cast<std::size_t>(at)] += v;
    }
}

} // namespace

float Synthesizer::LayerLength(const SynthLayer& layer) {
    return layer.notes.empty() ? layer.duration : layer.noteLength * static_cast<float>(layer.notes.size());
}

float Synthesizer::LengthOf(const SynthDescription& d) {
    if (d.length > 0.0f)
        return d.length;
    float end = 0.0f;
    for (auto& l : d.layers)
        end = std::max(end, l.start + LayerLength(l));
    return end;
}

std::optional<Synthesizer::Problem> Synthesizer::Validate(const SynthDescription& d) {
    if (d.sampleRate < 8000 || d.sampleRate > 96000)
        return Problem{"sampleRate", "must be between 8000 and 96000"};
    if (!(d.length >= 0.0f) || d.length > 600.0f)
        return Problem{"length", "must be between 0 and 600 seconds"};
    if (d.layers.empty())
        return Problem{"layers", "a synthesized sound needs at least one layer"};
    for (std::size_t i = 0; i < d.layers.size(); ++i) {
        const auto& l = d.layers[i];
        std::string at = "layers[" + std::to_string(i) + "].";
        if (!WaveOf(l.wave))
            return Problem{at + "wave", "unknown wave \"" + l.wave + "\" (sine, square, triangle, saw or noise)"};
        if (!(l.frequency > 0.0f) || l.frequency > 20000.0f || l.frequencyEnd < 0.0f || l.frequencyEnd > 20000.0f)
            return Problem{at + "frequency", "must be above 0 and at most 20000 Hz"};
        if (!(l.start >= 0.0f) || !(LayerLength(l) > 0.0f) || LayerLength(l) > 600.0f)
            return Problem{at + "duration", "start must be 0 or more and the length above 0 (at most 600 s)"};
        if (l.attack < 0.0f || l.decay < 0.0f || l.release < 0.0f || l.sustain < 0.0f || l.sustain > 1.0f)
            return Problem{at + "attack", "envelope times must be 0 or more and the sustain within 0..1"};
    }
    return std::nullopt;
}

std::vector<float> Synthesizer::Render(const SynthDescription& d) {
    auto frames = static_cast<std::size_t>(std::llround(LengthOf(d) * d.sampleRate));
    std::vector<float> out(std::max<std::size_t>(frames, 1), 0.0f);
    bool wrap = d.length > 0.0f;
    for (const auto& l : d.layers) {
        Wave wave = *WaveOf(l.wave);
        Noise noise{static_cast<std::uint32_t>(l.seed) * 2654435761u + 1u};
        if (l.notes.empty()) {
            AddNote(out, l, wave, l.start, l.duration, l.frequency, d.sampleRate, wrap, noise);
            continue;
        }
        for (std::size_t n = 0; n < l.notes.size(); ++n) {
            if (l.notes[n] <= Rest)
                continue;
            float f = l.frequency * std::pow(2.0f, l.notes[n] / 12.0f);
            AddNote(out, l, wave, l.start + l.noteLength * n, l.noteLength, f, d.sampleRate, wrap, noise);
        }
    }
    for (float& s : out)
        s = std::clamp(s * d.gain, -1.0f, 1.0f);
    return out;
}

} // namespace Engine
