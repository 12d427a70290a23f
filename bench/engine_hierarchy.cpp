// Frame cost of a deep object chain: every level has a behaviour that updates, so each frame reads every
// object's active-in-hierarchy flag (when collecting the update list and when running it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

class Ticker : public Behaviour {
public:
    std::int64_t ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_DeepChainFrame(benchmark::State& state) {
    Testing::HeadlessWorld world;
    const auto depth = static_cast<int>(state.range(0));
    GameObject* parent = nullptr;
    for (int i = 0; i < depth; ++i) {
        parent = GameObject::Create("Level " + std::to_string(i), parent);
        parent->AddComponent<Ticker>();
    }
    world.StepFrames(1); // Start runs here, outside the timed frames
    const std::uint64_t visits = GameObject::HierarchyVisits();
    for (auto _ : state)
        world.StepFrames(1);
    state.counters["hierarchy_visits_per_frame"] = benchmark::Counter(
        static_cast<double>(GameObject::HierarchyVisits() - visits), benchmark::Counter::kAvgIterations);
    benchmark::DoNotOptimize(parent->GetComponent<Ticker>()->ticks);
}
BENCHMARK(BM_DeepChainFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
