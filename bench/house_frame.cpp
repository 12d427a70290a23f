// Frame cost of the shipped house with all seven cats and every piece placed, walking, resting and using
// furniture: the logic alone (the brains, the crowd of agents, the picker, the tweens, the skeletons'
// animation), and the logic with the software renderer drawing the room, the figures and the pieces.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"

namespace {

using Tovrin::Core::DuredeHouse::CatFSM::CatBrain;
using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
using Tovrin::Core::DuredeHouse::Furniture::FurnitureBrain;

struct House {
    std::unique_ptr<HolderTesting::HolderTestWorld> w;
    std::vector<CatBrain*> cats;
    std::vector<FurnitureBrain*> pieces;
};

std::unique_ptr<House> MakeHouse(bool drawn) {
    auto house = std::make_unique<House>();
    Engine::Random::InitState(7);
    house->w = std::make_unique<HolderTesting::HolderTestWorld>();
    auto& w = *house->w;
    w.StartSaves([&] {
        w.level->levelTable = Engine::Assets::Load<HolderTesting::SO_LevelTable>("Levels/LevelTable");
        w.level->levelDataFirst = Engine::Assets::Load<HolderTesting::SO_LevelData>("Levels/Level_01");
    });
    w.house->EarnCat(CatFlag::All);
    for (const char* piece : {"Furniture.CatTower.Name", "Furniture.Cushion.Name", "Furniture.Scratcher.Name",
                              "Furniture.FishBowl.Name", "Furniture.Pet_Bird.Name"})
        w.house->ToggleFurnitureState(piece, Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState::Placed);
    if (drawn) {
        Engine::Screen::SetSize({1280, 720});
        Engine::Graphics::SetBackend(Engine::SoftwareBackend::Create(1280, 720));
    }
    w.world.LoadSceneNow("DuredeHouse", Engine::LoadSceneMode::Additive);
    // Into the steady state: the entry is over, the cats have started walking and the mesh is built.
    w.world.StepSeconds(3.0);
    house->cats = Engine::FindObjectsOfType<CatBrain>();
    house->pieces = Engine::FindObjectsOfType<FurnitureBrain>();
    return house;
}

// Now and then a cat is dropped on a piece, so uses and their sequences are part of the measured frames.
void Frame(House& house, int frame) {
    if (frame % 200 == 0 && !house.cats.empty() && !house.pieces.empty()) {
        CatBrain* cat = house.cats[static_cast<std::size_t>(frame / 200) % house.cats.size()];
        FurnitureBrain* piece = house.pieces[static_cast<std::size_t>(frame / 200) % house.pieces.size()];
        cat->GrabCat(true);
        cat->GrabCat(false);
        piece->OnCatEnter(cat);
    }
    house.w->world.StepFrames(1);
}

void BM_HouseLogicFrame(benchmark::State& state) {
    auto house = MakeHouse(false);
    int frame = 0;
    for (auto _ : state)
        Frame(*house, frame++);
    state.counters["cats"] = static_cast<double>(house->cats.size());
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
