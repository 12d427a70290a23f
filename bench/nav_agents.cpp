#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using namespace Engine::Nav;

namespace {

FloorOutline Rect(float x0, float z0, float x1, float z1) {
    return FloorOutline{{{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}}};
}

// A house's floor: 12 x 7 units with a bay, and the feet of six pieces of furniture cut out.
NavMeshFloor* HouseFloor() {
    auto* floor = GameObject::Create("Floor")->AddComponent<NavMeshFloor>();
    floor->SetShape({FloorOutline{{{-6, -3.5f}, {6, -3.5f}, {6, 2}, {4, 3.5f}, {-6, 3.5f}}}},
                    {Rect(-5, -3, -3.5f, -2), Rect(-1, -1, 1, 0.5f), Rect(2.5f, -3, 4, -1.5f),
                     Rect(-5, 1.5f, -4, 3), Rect(0, 2, 2, 3), Rect(4, -0.5f, 5, 0.5f)});
    return floor;
}

// One frame of the house with `range(0)` cats walking from random point to random point.
void BM_HouseFrame(benchmark::State& state) {
    Testing::HeadlessWorld world;
    HouseFloor();
    std::vector<NavMeshAgent*> cats;
    for (int i = 0; i < state.range(0); ++i) {
        auto* go = GameObject::Create("Cat" + std::to_string(i));
        go->GetTransform()->SetPosition(*NavMesh::RandomPoint());
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->SetSpeed(0.5f);
        agent->SetAcceleration(2.0f);
        agent->SetStoppingDistance(0.05f);
        cats.push_back(agent);
    }
    world.StepFrames(1);
    for (auto _ : state) {
        for (auto* cat : cats)
            if (!cat->HasPath() || cat->RemainingDistance() <= cat->StoppingDistance())
                cat->SetDestination(*NavMesh::RandomPoint());
        world.StepFrames(1);
    }
}
BENCHMARK(BM_HouseFrame)->Arg(0)->Arg(7)->Unit(benchmark::kMicrosecond);

// Building the house's mesh from its floor (done once as the scene loads).
void BM_HouseMeshBuild(benchmark::State& state) {
    Testing::HeadlessWorld world;
    NavMeshFloor* floor = HouseFloor();
    for (auto _ : state) {
        floor->SetShape(floor->Outlines(), floor->Holes());
        benchmark::DoNotOptimize(NavMesh::Exists());
    }
}
BENCHMARK(BM_HouseMeshBuild)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
