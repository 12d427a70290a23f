// Speed of the puzzle rules on the shipped levels: one turn, one board copy, and the level solver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/Entity/Utility/BoardText.h"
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

// A plain push board (4 rocks, 2 holes, the goal in a corner) walked by a seeded xorshift over the four
// directions, so that the turn can be set beside other grid-puzzle engines doing the same work. The board
// is reset every 40 moves and on a clear; each turn is timed together with its clear check, and the
// median and 99th percentile per turn are reported (in nanoseconds).
void BM_PlainPushBoardTurn(benchmark::State& state) {
    const char* text = "_ _ _ _ _ _ _ _ _ _G\n"
                       "_ # _ _ _R _ _ # _ _\n"
                       "_ _ _R _ _ _ h _ _ _\n"
                       "_ _ _ _ _P _ _ _ _ _\n"
                       "_ # _ _R _ _ _R _ # _\n"
                       "_ _ _ h _ _ _ _ _ _\n"
                       "_ _ _ _ _ _ _ _ _ _\n";
    const SO_EntityLogicHandler& handler = Handler();
    MapData start = Tovrin::Core::Puzzle::Entity::Utility::BoardText::Parse(text, handler);
    handler.InitializeAction(start);
    MapData board(start);
    std::uint32_t x = 2463534242u;
    int sinceReset = 0;
    std::vector<double> turns;
    turns.reserve(1 << 20);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const auto dir = static_cast<Brasko::Data::Direction>(x & 3u);
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(handler.StartAction(board, dir));
        const bool cleared = board.IsGameClear(handler);
        const auto t1 = Clock::now();
        if (turns.size() < turns.capacity())
            turns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
        if (cleared || ++sinceReset == 40) {
            state.PauseTiming();
            board = start;
            sinceReset = 0;
            state.ResumeTiming();
        }
    }
    if (!turns.empty()) {
        std::sort(turns.begin(), turns.end());
        state.counters["median_ns"] = turns[turns.size() / 2];
        state.counters["p99_ns"] = turns[std::min(turns.size() - 1, turns.size() * 99 / 100)];
    }
}
BENCHMARK(BM_PlainPushBoardTurn);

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
