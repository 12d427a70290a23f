// A text board (the level tool's format) and a move string through the rule engine, as
// `tovrin-level play --board` runs them with the shipped rule handler. Checked beyond "nothing breaks":
// a board that parses is drawn as text that parses back to the same drawing, and playing the same moves
// twice gives the same results and the same board.
//
// Input: the first line is the move string (L, R, U, D; other characters are skipped, at most MaxMoves
// moves are played), the rest is the board text.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/Entity/Utility/BoardText.h"
#include "platform/data/Assets.h"
#include "platform/engine/Log.h"

namespace {

using Brasko::Data::Direction;
using Tovrin::Core::Puzzle::Entity::Data::MapData;
using Tovrin::Core::Puzzle::Entity::Logic::SO_EntityLogicHandler;
using Tovrin::Core::Puzzle::Entity::Utility::BoardText;

// Far more than any level's step limit; keeps one input's run short.
constexpr std::size_t MaxMoves = 200;

[[noreturn]] void Fault(const std::string& what, std::string_view board) {
    std::fprintf(stderr, "board fuzz: %s\n--- board ---\n%.*s\n", what.c_str(),
                 static_cast<int>(board.size()), board.data());
    std::abort();
}

const SO_EntityLogicHandler& Handler() {
    static const SO_EntityLogicHandler* handler = [] {
        Engine::Log::SetStderrEnabled(false);
        return Engine::Assets::Load<SO_EntityLogicHandler>("Puzzle/EntityLogicHandler");
    }();
    return *handler;
}

std::vector<Direction> Moves(std::string_view line) {
    // The letters in the order of Direction's values (Left, Right, Up, Down).
    constexpr std::string_view Letters = "LRUD";
    std::vector<Direction> moves;
    for (char c : line) {
        const std::size_t index =
            Letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (index != std::string_view::npos && moves.size() < MaxMoves)
            moves.push_back(static_cast<Direction>(index));
    }
    return moves;
}

// The turn results and the board after every move, as text.
std::string Play(const MapData& start, const std::vector<Direction>& moves) {
    const SO_EntityLogicHandler& handler = Handler();
    MapData map(start);
    handler.InitializeAction(map);
    std::string trace;
    for (Direction move : moves) {
        const auto result = handler.StartAction(map, move);
        trace +=
            std::to_string(static_cast<int>(result.type)) + " " +
            (result.pushedActor != nullptr ? std::to_string(result.pushedActor->guid) : std::string("-")) +
            (map.IsGameClear(handler) ? " clear\n" : "\n");
        trace += BoardText::Format(map, handler);
    }
    return trace;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view moveLine = input.substr(0, newline);
    const std::string_view board =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    const SO_EntityLogicHandler& handler = Handler();

    MapData map;
    try {
        map = BoardText::Parse(board, handler);
    } catch (const BoardText::ParseError&) {
        return 0;
    }
    const std::string drawn = BoardText::Format(map, handler);
    try {
        if (BoardText::Format(BoardText::Parse(drawn, handler), handler) != drawn)
            Fault("the drawing of a board does not parse back to the same drawing", board);
    } catch (const BoardText::ParseError& e) {
        Fault(std::string("the drawing of a board does not parse: ") + e.what(), board);
    }

    const std::vector<Direction> moves = Moves(moveLine);
    if (Play(map, moves) != Play(map, moves))
        Fault("the same moves on the same board played differently", board);
    return 0;
}
