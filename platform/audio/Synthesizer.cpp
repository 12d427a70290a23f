/*
 * Checks a sound description and renders it into one buffer of mono floats. Validate must pass
 * before Render sizes the buffer, since the later arithmetic divides by frequencies and rates that
 * it has bounded. Each layer then becomes one AddNote call, or one per note that is not a rest,
 * and every call adds its oscillator times envelope onto what is already there. Gain and clamping
 * come last, over the finished sum. The two Reflect methods tie the description's fields to their
 * names in content files.
 */
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <utility>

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

// The match is exact and case-sensitive. An empty result is how ValidateLayer detects an unknown
// name.
std::optional<Wave> WaveOf(const std::string& name) {
    static const std::pair<const char*, Wave> table[] = {{"sine", Wave::Sine},
                                                         {"square", Wave::Square},
                                                         {"triangle", Wave::Triangle},
                                                         {"saw", Wave::Saw},
                                                         {"noise", Wave::Noise}};
    for (auto& [text, wave] : table)
        if (name == text)
            return wave;
    return std::nullopt;
}

constexpr float Rest = -99.0f;

// A small deterministic generator; the same seed gives the same noise on every machine.
struct Noise {
    std::uint32_t state;
    // Three shift-and-xor steps advance the state; dividing by 2^31 and subtracting 1 maps the
    // 32-bit range onto -1..1.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Level at time t of a note. With length 0.1, attack 0.005, decay 0.05, sustain 0.7 and release
// 0.05, t = 0.03 is halfway down the decay and gives 0.85, while t = 0.075 is halfway through the
// release and gives 0.7 x 0.5 = 0.35. A zero attack or decay is never divided by, because its
// branch cannot be entered.
float Envelope(const SynthLayer& l, float t, float length) {
    // A release longer than the note starts at 0, and the fade then begins below full level:
    // length 0.1 with release 0.2 starts at a factor of 0.5.
    float releaseStart = std::max(0.0f, length - l.release);
    float level;
    if (t < l.attack)
        level = t / l.attack;
    else if (t < l.attack + l.decay)
        level = 1.0f - (1.0f - l.sustain) * (t - l.attack) / l.decay;
    else
        level = l.sustain;
    // The fade multiplies the level instead of replacing it, so a release that overlaps the attack
    // or decay causes no jump.
    if (t >= releaseStart && l.release > 0.0f)
        level *= std::max(0.0f, (length - t) / l.release);
    return level;
}

// One sample of the waveform at a phase counted in cycles. `held` and `lastCycle` belong to the
// caller and carry the noise value from sample to sample; the other waves leave them alone.
float Oscillate(Wave wave, double phase, Noise& noise, float& held, double& lastCycle) {
    double frac = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * frac));
    case Wave::Square:
        return frac < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle:
        // Rises from -1 at the start of the cycle to 1 at its middle, then falls back to -1.
        return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
    case Wave::Saw:
        return static_cast<float>(2.0 * frac - 1.0);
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
    // Every note sweeps by the same ratio as the layer: with frequency 440 and frequencyEnd 880, a
    // note at 880 sweeps up to 1760.
    float f1 = l.frequencyEnd > 0.0f ? l.frequencyEnd * (f0 / l.frequency) : f0;
    auto first = static_cast<std::int64_t>(std::llround(startSec * rate));
    auto count = static_cast<std::int64_t>(std::llround(length * rate));
    // The first phase lies in cycle 0, so -1 makes the noise draw a value on the first sample.
    double phase = 0.0, lastCycle = -1.0;
    float held = 0.0f;
    auto total = static_cast<std::int64_t>(out.size());
    for (std::int64_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        // Reaches exactly 1 on the last sample; a note of a single sample would otherwise divide
        // by zero.
        float progress = count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f;
        double f = f0 * std::pow(f1 / f0, progress); // exponential sweeps sound even across octaves
        float v = Oscillate(wave, phase, noise, held, lastCycle) * Envelope(l, t, length) * l.volume;
        // Phase is accumulated step by step, so a changing frequency bends the wave without
        // breaks.
        phase += f / rate;
        std::int64_t at = first + i;
        // A tail past the loop point sounds at the loop's beginning: with 44100 samples in all,
        // position 44110 lands on 10.
        if (wrap)
            at %= total;
        // Without wrapping, start and length are rounded separately and may reach just past the
        // end; those samples are dropped.
        if (at >= 0 && at < total)
            out[static_cast<std::size_t>(at)] += v;
    }
}

} // namespace

float Synthesizer::LayerLength(const SynthLayer& layer) {
    return layer.notes.empty() ? layer.duration : layer.noteLength * static_cast<float>(layer.notes.size());
}

// A set length wins even when layers run past it; Render then wraps them instead of growing the
// buffer.
float Synthesizer::LengthOf(const SynthDescription& d) {
    if (d.length > 0.0f)
        return d.length;
    float end = 0.0f;
    for (auto& l : d.layers)
        end = std::max(end, l.start + LayerLength(l));
    return end;
}

namespace {

// Bounds far above any sound of the game, low enough that the rendered clip stays small (at most 600 s at
// 96 kHz is 220 MB) and quick to render. Every value that sizes the buffer or the work is checked
// against them before anything is allocated; NaN fails every comparison below, so it is refused too.
constexpr float MaxSeconds = 600.0f;
constexpr float MaxLayerSecondsInAll = 3600.0f;
constexpr std::size_t MaxLayers = 64;
constexpr std::size_t MaxNotes = 4096;
constexpr float MaxNoteOffset = 96.0f; // semitones: eight octaves up
constexpr float MaxLevel = 16.0f;      // volume and gain

bool Within(float v, float low, float high) {
    return v >= low && v <= high;
}

// Returns the first problem found. `at` is the prefix of the field name, such as "layers[2].", so
// the report points at the exact entry. The frequency must be above zero because AddNote divides
// by it.
std::optional<Synthesizer::Problem> ValidateLayer(const SynthLayer& l, const std::string& at) {
    using Problem = Synthesizer::Problem;
    if (!WaveOf(l.wave))
        return Problem{at + "wave", "unknown wave \"" + l.wave + "\" (sine, square, triangle, saw or noise)"};
    if (!(l.frequency > 0.0f) || l.frequency > 20000.0f)
        return Problem{at + "frequency", "must be above 0 and at most 20000 Hz"};
    if (!Within(l.frequencyEnd, 0.0f, 20000.0f))
        return Problem{at + "frequencyEnd", "must be 0 (no sweep) or at most 20000 Hz"};
    if (!Within(l.volume, 0.0f, MaxLevel))
        return Problem{at + "volume", "must be between 0 and 16"};
    const std::pair<const char*, float> times[] = {
        {"attack", l.attack}, {"decay", l.decay}, {"release", l.release}};
    for (auto [name, value] : times)
        if (!Within(value, 0.0f, MaxSeconds))
            return Problem{at + name, "envelope times must be between 0 and 600 seconds"};
    if (!Within(l.sustain, 0.0f, 1.0f))
        return Problem{at + "sustain", "must be within 0..1"};
    if (l.notes.empty()) {
        if (!(l.duration > 0.0f) || l.duration > MaxSeconds)
            return Problem{at + "duration", "must be above 0 and at most 600 seconds"};
    } else {
        if (l.notes.size() > MaxNotes)
            return Problem{at + "notes", "at most 4096 notes"};
        // There is no lower limit, since low values are rests, so minus infinity passes the
        // comparison and needs the finiteness test.
        for (std::size_t n = 0; n < l.notes.size(); ++n)
            if (!(l.notes[n] <= MaxNoteOffset) || !std::isfinite(l.notes[n]))
                return Problem{at + "notes[" + std::to_string(n) + "]",
                               "a note is a semitone offset of at most 96, or -99 or below for a rest"};
        if (!(l.noteLength > 0.0f) || Synthesizer::LayerLength(l) > MaxSeconds)
            return Problem{at + "noteLength", "must be above 0, with all the notes at most 600 seconds long"};
    }
    // Checked last, when the layer's own length is already known to be within bounds.
    if (!(l.start >= 0.0f) || l.start + Synthesizer::LayerLength(l) > MaxSeconds)
        return Problem{at + "start", "must be 0 or more, with the layer ending by 600 seconds"};
    return std::nullopt;
}

} // namespace

std::optional<Synthesizer::Problem> Synthesizer::Validate(const SynthDescription& d) {
    if (d.sampleRate < 8000 || d.sampleRate > 96000)
        return Problem{"sampleRate", "must be between 8000 and 96000"};
    if (!Within(d.length, 0.0f, MaxSeconds))
        return Problem{"length", "must be between 0 and 600 seconds"};
    if (!Within(d.gain, 0.0f, MaxLevel))
        return Problem{"gain", "must be between 0 and 16"};
    if (d.layers.empty())
        return Problem{"layers", "a synthesized sound needs at least one layer"};
    if (d.layers.size() > MaxLayers)
        return Problem{"layers", "at most 64 layers"};
    // Layers may overlap, so this sum measures rendering work and not the length of the sound.
    float inAll = 0.0f;
    for (std::size_t i = 0; i < d.layers.size(); ++i) {
        if (auto problem = ValidateLayer(d.layers[i], "layers[" + std::to_string(i) + "]."))
            return problem;
        inAll += LayerLength(d.layers[i]);
    }
    // Rendering costs every layer's length: many long layers would take minutes.
    if (inAll > MaxLayerSecondsInAll)
        return Problem{"layers", "the layers may last 3600 seconds in all"};
    return std::nullopt;
}

std::vector<float> Synthesizer::Render(const SynthDescription& d) {
    // The buffer is sized from checked values only.
    if (auto problem = Validate(d))
        throw std::invalid_argument("synthesized sound: " + problem->field + ": " + problem->text);
    auto frames = static_cast<std::size_t>(std::llround(LengthOf(d) * d.sampleRate));
    // At least one sample, because a tiny length can round to zero frames and the wrapping takes a
    // remainder by the buffer size.
    std::vector<float> out(std::max<std::size_t>(frames, 1), 0.0f);
    // Only an explicit length loops tails around; a length derived from the layers already covers
    // them.
    bool wrap = d.length > 0.0f;
    for (const auto& l : d.layers) {
        // Validate has refused unknown names, so the optional holds a value here.
        Wave wave = *WaveOf(l.wave);
        // Each layer has its own generator, so adding or moving a layer leaves the noise of the
        // others unchanged. Its notes share it, so each noise note continues the sequence.
        Noise noise{static_cast<std::uint32_t>(l.seed) * 2654435761u + 1u};
        if (l.notes.empty()) {
            AddNote(out, l, wave, l.start, l.duration, l.frequency, d.sampleRate, wrap, noise);
            continue;
        }
        for (std::size_t n = 0; n < l.notes.size(); ++n) {
            // A rest still takes up its time, as starts are computed from the index: with
            // noteLength 0.125, note 3 starts 0.375 s into the layer whatever came before.
            if (l.notes[n] <= Rest)
                continue;
            // Twelve semitones double the frequency: offset 12 on 440 gives 880.
            float f = l.frequency * std::pow(2.0f, l.notes[n] / 12.0f);
            AddNote(out, l, wave, l.start + l.noteLength * n, l.noteLength, f, d.sampleRate, wrap, noise);
        }
    }
    // Clamped only after all layers are summed, so loud parts can still cancel each other before
    // the limit applies.
    for (float& s : out)
        s = std::clamp(s * d.gain, -1.0f, 1.0f);
    return out;
}

} // namespace Engine
