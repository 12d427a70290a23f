// Cost of the skeletal runtime per frame: 50 figures of 30 bones, each always cross-fading between two
// animations, updated and posed; and the same figures drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "support/HeadlessWorld.h"

namespace {

constexpr int Figures = 50;
constexpr int BonesPerFigure = 30;
// The fixed time step in seconds, so the animation doesn't depend on how fast the benchmark runs.
constexpr float Frame = 1.0f / 60.0f;

// A tree of 30 bones (each hangs from the bone half its index), one 16 x 16 picture per bone, and two
// one-second animations that turn every bone along Bezier keys and move and tint every third.
std::string FigureJson() {
    using Engine::Json;
    Json bones = Json::array(), slots = Json::array(), attachments = Json::array();
    // The root has no parent, so it is added apart and the loop starts at 1. Parents come before
    // their children: bone 29 hangs from 14, then 7, 3, 1 and 0, the deepest chain being five
    // links.
    bones.push_back({{"name", "b0"}});
    for (int i = 1; i < BonesPerFigure; ++i)
        bones.push_back(
            {{"name", "b" + std::to_string(i)}, {"parent", "b" + std::to_string(i / 2)}, {"x", 0.3}});
    // Bone, slot and attachment share one name, which is how each slot finds its picture in the
    // default skin. All the pictures use the same sprite.
    for (int i = 0; i < BonesPerFigure; ++i) {
        std::string n = "b" + std::to_string(i);
        slots.push_back({{"name", n}, {"bone", n}, {"attachment", n}});
        attachments.push_back(
            {{"slot", n}, {"name", n}, {"sprite", {{"asset", "Bench/part"}}}, {"width", 0.4}});
    }
    Json animations = Json::array();
    // The two animations mirror each other, +20 degrees against -20 at the half second, so a
    // cross-fade blends poses that really differ.
    for (float sign : {1.0f, -1.0f}) {
        Json boneTimelines = Json::array(), slotTimelines = Json::array();
        for (int i = 0; i < BonesPerFigure; ++i) {
            std::string n = "b" + std::to_string(i);
            // The angle is 0 at both ends, so the rotation loops without a jump. The last key has
            // no curve because no segment follows it.
            Json t = {{"bone", n},
                      {"rotate",
                       {{{"time", 0}, {"angle", 0}, {"bezier", {0.25, 0, 0.75, 1}}},
                        {{"time", 0.5}, {"angle", sign * 20}, {"bezier", {0.25, 0, 0.75, 1}}},
                        {{"time", 1}, {"angle", 0}}}}};
            // True for ten of the 30 bones: 0, 3 and so on up to 27.
            if (i % 3 == 0) {
                t["translate"] = {{{"time", 0}, {"x", 0}, {"y", 0}},
                                  {{"time", 1}, {"x", 0.1}, {"y", sign * 0.1}}};
                slotTimelines.push_back(
                    {{"slot", n},
                     {"color",
                      {{{"time", 0}, {"color", "#FFFFFFFF"}}, {{"time", 1}, {"color", "#FF8080FF"}}}}});
            }
            boneTimelines.push_back(t);
        }
        // Crowd asks for the animations by these names, so a change here must be made there too.
        animations.push_back(
            {{"name", sign > 0 ? "walk" : "run"}, {"bones", boneTimelines}, {"slots", slotTimelines}});
    }
    Json figure = {{"$type", "SkeletonData"},
                   {"bones", bones},
                   {"slots", slots},
                   {"skins", {{{"name", "default"}, {"attachments", attachments}}}},
                   {"animations", animations}};
    return figure.dump();
}

// Built on the first call and shared by all figures. The sprite is added before the figure, whose
// attachments refer to it by asset name. The JSON's type entry must name SkeletonData, or the cast
// gives null and the dereference fails.
const Skeletal::SkeletonData& FigureData() {
    static const Skeletal::SkeletonData* data = [] {
        auto texture = Engine::Texture2D::Create(16, 16);
        texture->Fill(Engine::Color::White());
        Engine::Assets::Add("Bench/part", Engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 40.0f));
        return dynamic_cast<Skeletal::SkeletonData*>(
            Engine::Assets::AddFromJson("Bench/figure", FigureJson()));
    }();
    return *data;
}

// Holds plain pointers to components that live in the current world, so a world must exist before
// a Crowd is made, and the Crowd must not be used after that world is gone.
struct Crowd {
    std::vector<Skeletal::SkeletonComponent*> figures;

    Crowd() {
        for (int i = 0; i < Figures; ++i) {
            auto* go = Engine::GameObject::Create("Figure");
            // Ten columns by five rows, centred on the origin: figure 0 is at (-4.5, -2) and
            // figure 49 at (4.5, 2).
            go->GetTransform()->SetPosition(
                {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 2.0f, 0});
            auto* s = go->AddComponent<Skeletal::SkeletonComponent>();
            s->SetSkeletonData(&FigureData());
            s->GetAnimationState()
                ->SetAnimation(0, "walk", true)
                ->SetTrackTime(0.02f * static_cast<float>(i));
            figures.push_back(s);
        }
    }
    // Every half second each figure switches animation with a one-second mix, so every frame cross-fades.
    void Step(int frame) {
        // Frames 0 to 29 walk, 30 to 59 run, 60 to 89 walk again. The mix lasts 60 frames but the
        // next switch comes after 30, so a fade is still half done when a new one begins.
        bool toRun = (frame / 30) % 2 == 1;
        bool switchNow = frame % 30 == 0;
        for (auto* s : figures) {
            auto* state = s->GetAnimationState();
            if (switchNow)
                state->SetAnimation(0, toRun ? "run" : "walk", true)->SetMixDuration(1.0f);
            // Time moves on first and the pose is applied after it, so the skeleton shows the
            // moment just reached.
            state->Update(Frame);
            state->Apply(*s->GetSkeleton());
        }
    }
};

void BM_SkeletonUpdate50x30CrossFading(benchmark::State& state) {
    Engine::Testing::HeadlessWorld world;
    Crowd crowd;
    // Two switches happen before timing starts, so fades are already overlapping. The timed loop
    // goes on from frame 60 to keep the half-second rhythm, and it calls Step directly, which
    // leaves the world's own frame work out.
    for (int f = 0; f < 60; ++f)
        crowd.Step(f);
    int frame = 60;
    for (auto _ : state)
        crowd.Step(frame++);
}
BENCHMARK(BM_SkeletonUpdate50x30CrossFading)->Unit(benchmark::kMicrosecond);

// A 1280 x 720 software frame, 80 pixels per unit: each part is 32 pixels wide. With figures = false, the
// same frame without them, so the difference is the figures' own cost.
void DrawFrames(benchmark::State& state, bool figures) {
    Engine::Testing::HeadlessWorld world;
    Engine::Graphics::SetBackend(Engine::SoftwareBackend::Create(1280, 720));
    auto* cam = Engine::GameObject::Create("Camera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<Engine::Camera>()->SetOrthographicSize(4.5f);
    // Declared after the world, so it is destroyed first. It stays null for the empty frame, which
    // has the same camera and backend.
    std::unique_ptr<Crowd> crowd;
    if (figures) {
        crowd = std::make_unique<Crowd>();
        // Frame 15 is not a switch frame, so this poses the figures once in plain walk. They then
        // stay still, and the loop times drawing without animation.
        crowd->Step(15);
    }
    for (auto _ : state)
        Engine::Graphics::RenderFrame();
    Engine::Graphics::SetBackend(nullptr);
}
void BM_SkeletonDraw50x30Software(benchmark::State& state) {
    DrawFrames(state, true);
}
void BM_EmptySoftwareFrame(benchmark::State& state) {
    DrawFrames(state, false);
}
// Both use the same unit, so one time can be subtracted from the other directly.
BENCHMARK(BM_SkeletonDraw50x30Software)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptySoftwareFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
