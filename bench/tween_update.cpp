#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTweens.h"

namespace {

// One tween phase with 2,000 live float tweens and 200 sequences of three tweens and a callback, all
// looping without end so the load stays the same from frame to frame.
void BM_TweenPhase(benchmark::State& state) {
    Engine::FrameHooks::RunResetHooks();
    Engine::Time::Reset();
    std::vector<float> values(2000 + 200 * 3, 0.0f);
    int callbacks = 0;
    std::size_t next = 0;
    auto make = [&](float end, float duration) {
        float* v = &values[next++];
        return Tween::To([v] { return *v; }, [v](float x) { *v = x; }, end, duration);
    };
    for (int i = 0; i < 2000; ++i)
        make(1.0f, 0.5f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, Tween::LoopType::Yoyo)
            .SetEase(Tween::Ease::OutQuad);
    for (int i = 0; i < 200; ++i) {
        Tween::Sequence::Create()
            .Append(make(1.0f, 0.25f))
            .Join(make(2.0f, 0.5f).SetEase(Tween::Ease::OutBack))
            .AppendCallback([&] { ++callbacks; })
            .Append(make(0.0f, 0.25f))
            .SetLoops(-1);
    }
    for (auto _ : state) {
        Engine::Time::BeginFrame(1.0f / 60.0f);
        Engine::FrameHooks::Run(Engine::FramePhase::Tweens);
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::DoNotOptimize(callbacks);
    Engine::FrameHooks::RunResetHooks();
}
BENCHMARK(BM_TweenPhase)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
