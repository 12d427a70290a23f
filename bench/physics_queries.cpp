/*
 * Times three kinds of 2D physics query, flat rays, rays along z and points, against a room of 50
 * colliders. Each benchmark builds its own world, fills it with MakeRoom and then takes its 100
 * queries from Rays. MakeRoom reseeds the random generator and Rays draws on from where it
 * stopped, so this order gives the three benchmarks the same room and the same origins. One
 * iteration runs the whole set of 100, and the hit count is kept so that the queries can't be
 * optimised away.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

// 50 colliders over a 12 x 7 room on four layers (cats, floor, furniture, walls), half boxes, half circles.
void MakeRoom() {
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::Create("Thing" + std::to_string(i));
        // Layers 8 to 11 in turn. The shape below also follows i, so layers 8 and 10 hold circles
        // and layers 9 and 11 hold boxes; a mask of 8 and 10 therefore selects the 25 circles.
        go->SetLayer(8 + i % 4);
        go->GetTransform()->SetPosition(
            {Random::Range(-6.0f, 6.0f), Random::Range(-3.5f, 3.5f), 0.1f * (i % 5)});
        if (i % 2)
            go->AddComponent<BoxCollider2D>()->SetSize(
                {Random::Range(0.3f, 1.5f), Random::Range(0.3f, 1.5f)});
        else
            go->AddComponent<CircleCollider2D>()->SetRadius(Random::Range(0.2f, 0.7f));
    }
}

struct Ray {
    Vector2 origin, direction;
};

// Origins reach one unit past the room at the sides and half a unit at top and bottom, so some
// queries can start outside it. Call this after MakeRoom, which sets the seed.
std::vector<Ray> Rays() {
    std::vector<Ray> rays;
    for (int i = 0; i < 100; ++i)
        rays.push_back(
            {{Random::Range(-7.0f, 7.0f), Random::Range(-4.0f, 4.0f)}, Random::InsideUnitCircle()});
    return rays;
}

// 100 flat rays, each for the nearest hit on two of the four layers.
void BM_Rays100Against50(benchmark::State& state) {
    Testing::HeadlessWorld world;
    MakeRoom();
    auto rays = Rays();
    const LayerMask mask = LayerMask::Of({8, 10});
    int hits = 0;
    for (auto _ : state)
        for (const auto& ray : rays)
            hits += Physics2D::Raycast(ray.origin, ray.direction, 20.0f, mask).has_value();
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Rays100Against50)->Unit(benchmark::kMicrosecond);

// 100 camera rays through the room (the picker's kind of query).
void BM_ScreenRays100Against50(benchmark::State& state) {
    Testing::HeadlessWorld world;
    MakeRoom();
    auto rays = Rays();
    int hits = 0;
    for (auto _ : state)
        for (const auto& ray : rays)
            hits += Physics2D::GetRayIntersection({ray.origin.x, ray.origin.y, -10.0f}, {0, 0, 1}, 100.0f,
                                                  LayerMask::Of({8}))
                        .has_value();
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ScreenRays100Against50)->Unit(benchmark::kMicrosecond);

// 100 point queries.
void BM_Points100Against50(benchmark::State& state) {
    Testing::HeadlessWorld world;
    MakeRoom();
    auto rays = Rays();
    int hits = 0;
    for (auto _ : state)
        for (const auto& ray : rays)
            hits += Physics2D::OverlapPoint(ray.origin) != nullptr;
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Points100Against50)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
