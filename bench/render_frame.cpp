// Frame cost of the software renderer: the demo scene, and a scene of 200 sprites and 50 labels.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/data/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextRunCache.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Also installs the software backend, which is global and not owned by the returned world. Callers
// clear it at their end, while the world still exists.
std::unique_ptr<Testing::HeadlessWorld> MakeWorld() {
    Testing::HeadlessWorld::Options options;
    options.contentRoot = std::filesystem::path(TOVRIN_CONTENT_DIR);
    auto world = std::make_unique<Testing::HeadlessWorld>(options);
    Graphics::SetBackend(SoftwareBackend::Create(1280, 720));
    return world;
}

// Takes the count read before the loop and divides the growth by the iterations. If 50 new runs
// are rasterised in each frame it reports 50; if the cache serves all text it reports 0.
void ReportRasterising(benchmark::State& state, std::size_t before) {
    state.counters["runs_rasterised_per_frame"] =
        benchmark::Counter(static_cast<double>(UI::TextRunCache::RasterisedCount() - before),
                           benchmark::Counter::kAvgIterations);
}

void BM_DemoSceneSoftwareFrame(benchmark::State& state) {
    auto world = MakeWorld();
    world->LoadSceneNow("Demo");
    // Stepped before the count is read, so text rasterised in these two frames is left out of the
    // result. The timed loop then renders without stepping, which keeps the scene's updates out of
    // the time.
    world->StepFrames(2);
    std::size_t before = UI::TextRunCache::RasterisedCount();
    for (auto _ : state)
        Graphics::RenderFrame();
    ReportRasterising(state, before);
    Graphics::SetBackend(nullptr);
}
BENCHMARK(BM_DemoSceneSoftwareFrame)->Unit(benchmark::kMillisecond);

// 200 sprites over the view and 50 labels on an overlay canvas; `changing` labels get new text each frame.
void SpritesAndLabels(benchmark::State& state, bool changing) {
    auto world = MakeWorld();
    auto* cam = GameObject::Create("Camera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    // Half the view's height: 9 units high and 16 wide at 1280 x 720, or 80 pixels per unit. The
    // sprite grid below is laid out to fit in it.
    cam->AddComponent<Camera>()->SetOrthographicSize(4.5f);
    const Sprite* sprite = Assets::Load<Sprite>("Sprites/Cat");
    for (int i = 0; i < 200; ++i) {
        auto* go = GameObject::Create("Sprite " + std::to_string(i));
        // Twenty columns by ten rows, using integer division for the row. Sprite 199 is in column
        // 19, row 9, at (7.7, 3.2).
        go->GetTransform()->SetPosition({-7.5f + (i % 20) * 0.8f, -4.0f + (i / 20) * 0.8f, 0.0f});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        // Neighbours get different orders, from 0 to 6, so creation order is not drawing order and
        // the renderer has sorting to do.
        r->SetSortingOrder(i % 7);
    }
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<UI::RectTransform>();
    canvasObject->AddComponent<UI::Canvas>();
    std::vector<UI::Label*> labels;
    for (int i = 0; i < 50; ++i) {
        auto* go = GameObject::Create("Label " + std::to_string(i), canvasObject);
        auto* rt = go->AddComponent<UI::RectTransform>();
        rt->SetSizeDelta({240, 40});
        // Five columns by ten rows. Steps of 250 and 60 against a size of 240 x 40 keep the labels
        // from overlapping; label 49 is at (500, 240).
        rt->SetAnchoredPosition({-500.0f + (i % 5) * 250.0f, -300.0f + (i / 5) * 60.0f});
        auto* label = go->AddComponent<UI::Label>();
        label->SetFontSize(24);
        label->SetText("Label " + std::to_string(i) + " 고양이");
        labels.push_back(label);
    }
    world->StepFrames(2);
    std::size_t before = UI::TextRunCache::RasterisedCount();
    int frame = 0;
    for (auto _ : state) {
        if (changing)
            for (auto* label : labels) // every label gets a text no other label has
                label->SetText("Step " + std::to_string(frame) + " 걸음 " + label->GetGameObject()->Name());
        Graphics::RenderFrame();
        ++frame;
    }
    ReportRasterising(state, before);
    Graphics::SetBackend(nullptr);
}

void BM_200Sprites50LabelsFrame(benchmark::State& state) {
    SpritesAndLabels(state, false);
}
BENCHMARK(BM_200Sprites50LabelsFrame)->Unit(benchmark::kMillisecond);

void BM_200Sprites50ChangingLabelsFrame(benchmark::State& state) {
    SpritesAndLabels(state, true);
}
BENCHMARK(BM_200Sprites50ChangingLabelsFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
