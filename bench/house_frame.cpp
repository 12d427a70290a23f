// Frame cost of the house with its seven cats walking, resting and using furniture: the logic alone
// (the brains, the crowd of agents, the tweens), and the logic with the software renderer drawing it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/Core.DuredeHouse/HouseTestKit.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatFlagUtility.h"
#include "platform/data/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace HouseTest;

namespace {

struct House {
    std::unique_ptr<Engine::Testing::HeadlessWorld> world;
    std::unique_ptr<Assets> assets;
    std::vector<CatBrain*> cats;
    std::vector<FurnitureBrain*> pieces;
};

std::unique_ptr<House> MakeHouse(bool drawn) {
    auto house = std::make_unique<House>();
    Engine::Testing::HeadlessWorld::Options options;
    options.contentRoot = std::filesystem::path(TOVRIN_CONTENT_DIR);
    house->world = std::make_unique<Engine::Testing::HeadlessWorld>(options);
    house->assets = std::make_unique<Assets>();
    Engine::Random::InitState(7);
    MakeFloor();
    auto* box = Engine::GameObject::Create("MoveBox")->GetTransform();
    box->SetLocalScale({9, 1, 5});
    const Engine::Vector3 spots[] = {{-3.5f, 0, -2}, {3.5f, 0, -2}, {-3.5f, 0, 2}, {3.5f, 0, 2}};
    int i = 0;
    for (auto spot : spots)
        house->pieces.push_back(
            MakePiece(*house->assets, "Piece" + std::to_string(i++), spot, CatFlag::All, CatFlag::None));
    const Engine::Sprite* sprite = drawn ? Engine::Assets::Load<Engine::Sprite>("Sprites/Cat") : nullptr;
    for (CatFlag flag : CatFSM::Utility::CatFlagUtility::ToList(CatFlag::All)) {
        const Engine::Vector3 at{Engine::Random::Range(-4.0f, 4.0f), 0, Engine::Random::Range(-2.5f, 2.5f)};
        CatBrain* cat = MakeCat(*house->assets, "Cat", flag, at, &house->assets->walk, box);
        if (drawn) {
            auto* body = cat->Animator()->GetGameObject()->AddComponent<Engine::SpriteRenderer>();
            body->SetSprite(sprite);
            cat->Animator()->body = body;
        }
        house->cats.push_back(cat);
    }
    if (drawn) {
        Engine::Graphics::SetBackend(Engine::SoftwareBackend::Create(1280, 720));
        auto* cam = Engine::GameObject::Create("Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<Engine::Camera>()->SetOrthographicSize(4.5f);
    }
    // Into the steady state: the cats have started walking and the mesh is built.
    house->world->StepSeconds(2.0);
    return house;
}

// Now and then a cat is dropped on a piece, so uses and their sequences are part of the measured frames.
void Frame(House& house, int frame) {
    if (frame % 200 == 0) {
        CatBrain* cat = house.cats[static_cast<std::size_t>(frame / 200 % 7)];
        FurnitureBrain* piece = house.pieces[static_cast<std::size_t>(frame / 200 % 4)];
        cat->GrabCat(true);
        cat->GrabCat(false);
        piece->OnCatEnter(cat);
    }
    house.world->StepFrames(1);
}

void BM_HouseLogicFrame(benchmark::State& state) {
    auto house = MakeHouse(false);
    int frame = 0;
    for (auto _ : state)
        Frame(*house, frame++);
}
BENCHMARK(BM_HouseLogicFrame)->Unit(benchmark::kMicrosecond);

void BM_HouseSoftwareRenderedFrame(benchmark::State& state) {
    auto house = MakeHouse(true);
    int frame = 0;
    for (auto _ : state) {
        Frame(*house, frame++);
        Engine::Graphics::RenderFrame();
    }
    Engine::Graphics::SetBackend(nullptr);
}
BENCHMARK(BM_HouseSoftwareRenderedFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
