// Speed of the puzzle rules on the shipped levels: one turn, one board copy, and the level solver.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelSolver.h"
#include "platform/data/Assets.h"

namespace {

using Tovrin::Core::Puzzle::Data::SO_LevelData;
using Tovrin::Core::Puzzle::Data::SO_LevelTable;
using Tovrin::Core::Puzzle::Entity::Data::MapData;
using Tovrin::Core::Puzzle::Entity::Logic::SO_EntityLogicHandler;
using Tovrin::Core::Puzzle::LevelEditor::LevelSolver;

const SO_EntityLogicHandler& Handler() {
    return *Engine::Assets::Load<SO_EntityLogicHandler>("Puzzle/EntityLogicHandler");
}

std::vector<const SO_LevelData*> Levels() {
    const auto* table = Engine::Assets::Load<SO_LevelTable>("Levels/LevelTable");
    std::vector<const SO_LevelData*> all(table->MainLevels().begin(), table->MainLevels().end());
    all.insert(all.end(), table->BonusLevels().begin(), table->BonusLevels().end());
    all.push_back(Engine::Assets::Load<SO_LevelData>("Levels/Level_Ending")); // named by the level holder
    return all;
}

// The level with the most entities, actors counting first: they are what every turn works through.
const SO_LevelData& Densest() {
    const SO_LevelData* best = nullptr;
    for (const SO_LevelData* level : Levels()) {
        auto size = [](const SO_LevelData* l) {
            return l->map.Actors().size() * 1000 + l->map.Floors().size();
        };
        if (best == nullptr || size(level) > size(best))
            best = level;
    }
    return *best;
}

// Plays the densest level's stored solution over and over; the board is reset (one copy) after each run
// through it, so that every turn is one a player could make.
void BM_Turn(benchmark::State& state) {
    const SO_LevelData& level = Densest();
    MapData start(level.map);
    Handler().InitializeAction(start);
    const auto& moves = level.solutions.at(0).directions;
    MapData board(start);
    const SO_EntityLogicHandler& handler = Handler();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(handler.StartAction(board, moves[i]));
        if (++i == moves.size()) {
            i = 0;
            board = start;
        }
    }
    state.SetLabel(level.Path() + ", " + std::to_string(level.map.Floors().size()) + " floors, " +
                   std::to_string(level.map.Actors().size()) + " actors");
}
BENCHMARK(BM_Turn);

void BM_BoardCopy(benchmark::State& state) {
    const MapData& source = Densest().map;
    for (auto _ : state) {
        MapData copy(source);
        benchmark::DoNotOptimize(copy.Actors().data());
    }
}
BENCHMARK(BM_BoardCopy);

// Solves every shipped level to its step limit; "explored" counts boards produced by successful turns.
void BM_SolveAllLevels(benchmark::State& state) {
    const auto levels = Levels();
    const SO_EntityLogicHandler& handler = Handler();
    std::size_t explored = 0;
    std::size_t distinct = 0;
    for (auto _ : state) {
        for (const SO_LevelData* level : levels) {
            LevelSolver::Options options;
            options.maxSteps = level->stepLimit;
            const auto result = LevelSolver::Solve(level->map, handler, options);
            explored += result.statesExplored;
            distinct += result.distinctStates;
        }
    }
    state.counters["explored/s"] =
        benchmark::Counter(static_cast<double>(explored), benchmark::Counter::kIsRate);
    state.counters["distinct/s"] =
        benchmark::Counter(static_cast<double>(distinct), benchmark::Counter::kIsRate);
    state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_SolveAllLevels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
