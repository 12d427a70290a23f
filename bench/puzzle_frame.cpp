// Frame cost of the puzzle scene on the densest shipped level while the cat keeps moving: the game's
// logic alone (null renderer) and with the software renderer drawing every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Graphics.h"
#include "platform/render/NullBackend.h"
#include "platform/render/SoftwareBackend.h"
#include "support/HeadlessWorld.h"

namespace {

using Tovrin::Core::Puzzle::Data::SO_LevelData;
using Tovrin::Core::Puzzle::Data::SO_LevelTable;
using Tovrin::Core::Puzzle::Playback::PlaybackHandler;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;

// Size is actors plus floors, each counting one. The strict comparison keeps the earlier level on
// a tie, with main levels looked at before bonus levels. The table must hold at least one level,
// because the result is dereferenced.
const SO_LevelData& Densest() {
    const auto* table = Engine::Assets::Load<SO_LevelTable>("Levels/LevelTable");
    const SO_LevelData* best = nullptr;
    for (auto list : {table->MainLevels(), table->BonusLevels()})
        for (const SO_LevelData* level : list)
            if (!best || level->map.Actors().size() + level->map.Floors().size() >
                             best->map.Actors().size() + best->map.Floors().size())
                best = level;
    return *best;
}

// Gives false while no scene is active, so it can be polled during a scene change.
bool ActiveSceneIs(const char* name) {
    auto* scene = Engine::SceneManager::ActiveScene();
    return scene && scene->Name() == name;
}

// The shared body of both benchmarks; they differ in the backend chosen here, so the gap between
// their times is the cost of drawing.
void PuzzleFrame(benchmark::State& state, bool draw) {
    Engine::Testing::HeadlessWorld::Options options;
    options.contentRoot = std::filesystem::path(TOVRIN_CONTENT_DIR);
    Engine::Testing::HeadlessWorld world(options);
    if (draw)
        Engine::Graphics::SetBackend(Engine::SoftwareBackend::Create(1280, 720));
    else
        Engine::Graphics::SetBackend(std::make_unique<Engine::NullBackend>());

    // Start-up as the game starts, then the densest level as the current one.
    world.LoadSceneNow("Logo", Engine::LoadSceneMode::Single);
    world.StepUntil([] { return ActiveSceneIs("Title"); }, 1200);
    const SO_LevelData& level = Densest();
    // The current level is set before the Puzzle scene loads, so that the scene can start on it.
    Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_Level>()->SetCurrLevel(&level);
    world.LoadSceneNow("Puzzle", Engine::LoadSceneMode::Single);
    // Looked up after the load, since the handler belongs to the Puzzle scene. The pointer is used
    // for the whole run, which is why the loop resets the board and does not load the scene again.
    auto* controller = Engine::FindObjectOfType<PlaybackHandler>();
    world.StepUntil([&] { return !controller->IsInputLocked(); }, 600);

    // The stored solution but its winning move, then a reset, over and over: the cat never stops.
    const auto& moves = level.solutions.at(0).directions;
    // Index of the next move to play. With five stored moves, indices 0 to 3 are played and then
    // the board is reset; playing index 4 would win and end the level. The level must have a
    // stored solution, or at(0) throws.
    std::size_t next = 0;
    std::size_t turns = 0;
    for (auto _ : state) {
        // A locked frame is still stepped and timed, so the average covers both the frames that
        // start a move and those that play it out.
        if (!controller->IsInputLocked()) {
            if (next + 1 < moves.size())
                controller->TryMove(moves[next++]), ++turns;
            else {
                controller->OnClickReset();
                next = 0;
            }
        }
        world.StepFrames(1);
    }
    // A total over the run, not a rate: it counts calls to TryMove and leaves resets out.
    state.counters["turns"] = static_cast<double>(turns);
    state.SetLabel(level.Name() + (draw ? ", software renderer" : ", null renderer"));
    // The backend is global, so it is removed here, before the local world is destroyed on return.
    Engine::Graphics::SetBackend(nullptr);
}

void BM_PuzzleFrameLogic(benchmark::State& state) {
    PuzzleFrame(state, false);
}
BENCHMARK(BM_PuzzleFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_PuzzleFrameSoftware(benchmark::State& state) {
    PuzzleFrame(state, true);
}
BENCHMARK(BM_PuzzleFrameSoftware)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
