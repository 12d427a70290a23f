// How long the mixer takes to render one device block, by number of voices and by pitch (resampling).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace {

// Makes one second of a quiet sine as float samples. The phase advances by 0.05 radians per
// sample, so a mono clip sounds at about 351 Hz (0.05 * 44100 / 2 pi).
std::unique_ptr<Engine::AudioClip> Tone(int channels) {
    std::vector<float> samples(static_cast<std::size_t>(44100 * channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.05f);
    return Engine::AudioClip::FromSamples("tone", std::move(samples), channels, 44100);
}

void MixVoices(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    const float pitch = static_cast<float>(state.range(1)) / 100.0f;
    auto clip = Tone(1);
    Engine::AudioMixer mixer(48000);
    // The cap equals the number of voices started, because the item count below assumes that all
    // of them are mixed.
    mixer.SetMaxAudibleVoices(voices);
    Engine::AudioMixer::VoiceSettings s;
    // The clip lasts about 47 blocks of 1024 at normal pitch, so without looping later iterations
    // would have no sound to mix.
    s.loop = true;
    s.pitch = pitch;
    for (int i = 0; i < voices; ++i)
        mixer.Play(clip.get(), s);
    std::vector<float> out(2 * 1024);
    for (auto _ : state) {
        mixer.Render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * voices);
}

} // namespace

BENCHMARK(MixVoices)->ArgsProduct({{1, 8, 32}, {100, 150}});

BENCHMARK_MAIN();
