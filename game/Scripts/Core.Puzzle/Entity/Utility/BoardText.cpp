/*
 * Converts a board to text and back, one line per row from the top and one space-separated token
 * per cell, each token giving the floor first and then the actors on it. Parse splits the text
 * into lines, hands each token to a TokenReader that appends entities to two shared lists, and
 * builds the board from those lists. Format goes the other way, collecting one string per cell
 * before joining them. Both need a handler, since entities store only a kind's hash; malformed
 * text ends in a ParseError with its position.
 */
#include "game/Scripts/Core.Puzzle/Entity/Utility/BoardText.h"

#include <array>
#include <vector>

#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Actor.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Breakable.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Charge.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Explosive.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Goal.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Lock.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Rock.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Floor.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Hole.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Ice.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"

namespace Tovrin::Core::Puzzle::Entity::Utility {

using Data::EntityData;
using Data::MapData;
using Logic::SO_EntityLogicCore;
using Logic::SO_EntityLogicHandler;
namespace A = Logic::Actor;
namespace F = Logic::Floor;

BoardText::ParseError::ParseError(int line, int column, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                         problem),
      line_(line), column_(column) {}

namespace {

// Players are skipped because a player kind may share its class with an ordinary one. ActorChar
// tests IsPlayer before the classes for the same reason, so both directions agree.
template <class T> const SO_EntityLogicCore* FirstExactly(const SO_EntityLogicHandler& handler) {
    for (const SO_EntityLogicCore* kind : handler.LogicList()) {
        if (kind != nullptr && kind->IsExactly<T>() && !kind->IsPlayer())
            return kind;
    }
    return nullptr;
}

const SO_EntityLogicCore* FirstPlayer(const SO_EntityLogicHandler& handler) {
    for (const SO_EntityLogicCore* kind : handler.LogicList()) {
        if (kind != nullptr && kind->IsPlayer())
            return kind;
    }
    return nullptr;
}

// The kind a character stands for; `fallen` tells the lower-case forms apart. Null when unknown.
const SO_EntityLogicCore* KindOfActor(char c, const SO_EntityLogicHandler& handler, bool& fallen) {
    // Set before the kind is looked up, so it is valid even when the handler has no such kind and
    // the result is null.
    fallen = c == 'r' || c == 'e' || c == 'b';
    switch (c) {
    case 'P':
        return FirstPlayer(handler);
    case 'G':
        return FirstExactly<A::SO_EntityLogic_Goal>(handler);
    case 'R':
    case 'r':
        return FirstExactly<A::SO_EntityLogic_Rock>(handler);
    case 'E':
    case 'e':
        return FirstExactly<A::SO_EntityLogic_Explosive>(handler);
    case 'B':
    case 'b':
        return FirstExactly<A::SO_EntityLogic_Breakable>(handler);
    case 'C':
        return FirstExactly<A::SO_EntityLogic_Charge>(handler);
    case 'L':
        return FirstExactly<A::SO_EntityLogic_Lock>(handler);
    default:
        return nullptr;
    }
}

bool IsActorChar(char c) {
    // These letters must stay in step with the cases of KindOfActor: a letter missing here is
    // rejected as unknown before that switch is reached.
    return std::string_view("PGREBCLreb").find(c) != std::string_view::npos;
}

const SO_EntityLogicCore* KindOfFloor(char c, const SO_EntityLogicHandler& handler) {
    switch (c) {
    case '_':
        return FirstExactly<F::SO_EntityLogic_Floor>(handler);
    case 'h':
        return FirstExactly<F::SO_EntityLogic_Hole>(handler);
    case 'i':
        return FirstExactly<F::SO_EntityLogic_Ice>(handler);
    default:
        return nullptr;
    }
}

// The views point into `text`, so they are usable only as long as its characters live.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The <= lets a text that ends in a line break produce one last empty line, which is removed
    // below: "a\n" gives "a" and "", then just "a". An empty text ends up with no lines at all.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Accepts Windows line endings; a '\r' left on the line would be read as an actor
        // character of the last cell.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    // One final line ending adds no line.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

// Reads the cells of one line. The lists are references to those in Parse, so successive readers
// add to the same board, while lineNo counts from 1 at the top and y from 0 at the bottom.
struct TokenReader {
    const SO_EntityLogicHandler& handler;
    int lineNo;
    int y;
    std::vector<EntityData>& floors;
    std::vector<EntityData>& actors;

    [[noreturn]] void Fail(int column, const std::string& problem) const {
        throw BoardText::ParseError(lineNo, column, problem);
    }

    // Reads an optional state mark after the character at `i`.
    Enum::EntityState Mark(std::string_view token, std::size_t& i) const {
        if (i + 1 < token.size() && (token[i + 1] == '+' || token[i + 1] == '*')) {
            // Leaves `i` on the mark, so the caller's next increment lands on the character after
            // it.
            ++i;
            return token[i] == '+' ? Enum::EntityState::Activated : Enum::EntityState::Broken;
        }
        return Enum::EntityState::Default;
    }

    // In "_*R+e" the floor is broken, the rock activated and the explosive fallen: `i` goes from 0
    // to the mark at 1, then to 'R' at 2, its mark at 3 and 'e' at 4. `column` is the 1-based
    // position of the token's first character.
    void Read(std::string_view token, int x, int column) {
        if (token.empty())
            Fail(column, "empty cell (cells are separated by exactly one space)");
        std::size_t i = 0;
        const char floorChar = token[0];
        Enum::EntityState state = Mark(token, i);
        // '#' adds no floor entity, yet actors may still follow it in the same token.
        if (floorChar != '#') {
            const SO_EntityLogicCore* kind = KindOfFloor(floorChar, handler);
            if (kind == nullptr)
                Fail(column, IsActorChar(floorChar)
                                 ? std::string("a cell starts with its floor ('_', 'h', 'i' or '#'), not '") +
                                       floorChar + "'"
                                 : std::string("unknown floor character '") + floorChar + "'");
            floors.push_back(Make(kind, x, state, false));
        } else if (state != Enum::EntityState::Default) {
            // The mark is the token's second character, so the error points there and not at the
            // '#'.
            Fail(column + 1, "'#' (no floor) takes no state mark");
        }
        for (++i; i < token.size(); ++i) {
            const char c = token[i];
            // Taken before Mark can move `i`, so errors name the actor's own character.
            const int at = column + static_cast<int>(i);
            bool fallen = false;
            // Testing the letter separately from the kind tells a misspelt board from a handler
            // that lacks the kind, and each gets its own message.
            const SO_EntityLogicCore* kind = IsActorChar(c) ? KindOfActor(c, handler, fallen) : nullptr;
            if (!IsActorChar(c))
                Fail(at, std::string("unknown actor character '") + c + "'");
            if (kind == nullptr)
                Fail(at, std::string("the rule handler has no kind for '") + c + "'");
            const Enum::EntityState actorState = Mark(token, i);
            actors.push_back(Make(kind, x, actorState, fallen));
        }
    }

    // The kind must not be null; Read makes sure of this by calling Fail, which does not return.
    EntityData Make(const SO_EntityLogicCore* kind, int x, Enum::EntityState state, bool fallen) const {
        EntityData e;
        e.logicHash = kind->Hash();
        e.coord = {x, y};
        e.state = state;
        e.isFallen = fallen;
        return e;
    }
};

} // namespace

MapData BoardText::Parse(std::string_view text, const SO_EntityLogicHandler& handler) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() != static_cast<std::size_t>(PuzzleConfig::MapSizeY))
        throw ParseError(static_cast<int>(lines.size()) + (lines.size() < 7 ? 1 : 0), 1,
                         "a board has " + std::to_string(PuzzleConfig::MapSizeY) + " lines, this one has " +
                             std::to_string(lines.size()));
    std::vector<EntityData> floors;
    std::vector<EntityData> actors;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        // The first line is the top row: index 0 gives y = 6 and index 6 gives y = 0.
        TokenReader reader{handler, static_cast<int>(l) + 1, PuzzleConfig::MapSizeY - 1 - static_cast<int>(l),
                           floors, actors};
        const std::string_view line = lines[l];
        std::size_t start = 0;
        int x = 0;
        // The body runs at least once, so an empty line yields one empty token and fails as an
        // empty cell. Two spaces in a row do the same, since the token between them is empty.
        while (true) {
            std::size_t end = line.find(' ', start);
            const std::string_view token =
                line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            // Tested before reading, so the eleventh token is reported as surplus whatever it
            // contains and no entity gets x = 10.
            if (x >= PuzzleConfig::MapSizeX)
                reader.Fail(static_cast<int>(start) + 1,
                            "more than " + std::to_string(PuzzleConfig::MapSizeX) + " cells");
            reader.Read(token, x, static_cast<int>(start) + 1);
            ++x;
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }
        // `x` is now the number of cells read. The column is one past the end of the line, where
        // the next cell was expected.
        if (x != PuzzleConfig::MapSizeX)
            reader.Fail(static_cast<int>(line.size()) + 1, "only " + std::to_string(x) + " of " +
                                                               std::to_string(PuzzleConfig::MapSizeX) +
                                                               " cells");
    }
    MapData authored(std::move(floors), std::move(actors));
    MapData numbered(authored);
    return numbered;
}

namespace {

// The class tests are exact, so a subclass without a letter of its own becomes '?', as does an
// unknown hash. Parse accepts '?' neither as a floor nor as an actor.
char FloorChar(const SO_EntityLogicCore* kind) {
    if (kind == nullptr)
        return '?';
    if (kind->IsExactly<F::SO_EntityLogic_Floor>())
        return '_';
    if (kind->IsExactly<F::SO_EntityLogic_Hole>())
        return 'h';
    if (kind->IsExactly<F::SO_EntityLogic_Ice>())
        return 'i';
    return '?';
}

// Only rocks, explosives and breakables have a lower-case form; for the others the fallen flag
// does not show in the text.
char ActorChar(const SO_EntityLogicCore* kind, bool fallen) {
    if (kind == nullptr)
        return '?';
    if (kind->IsPlayer())
        return 'P';
    if (kind->IsExactly<A::SO_EntityLogic_Goal>())
        return 'G';
    if (kind->IsExactly<A::SO_EntityLogic_Rock>())
        return fallen ? 'r' : 'R';
    if (kind->IsExactly<A::SO_EntityLogic_Explosive>())
        return fallen ? 'e' : 'E';
    if (kind->IsExactly<A::SO_EntityLogic_Breakable>())
        return fallen ? 'b' : 'B';
    if (kind->IsExactly<A::SO_EntityLogic_Charge>())
        return 'C';
    if (kind->IsExactly<A::SO_EntityLogic_Lock>())
        return 'L';
    return '?';
}

// The counterpart of TokenReader::Mark. States other than these two add nothing and are read back
// as Default.
void AppendMark(std::string& out, Enum::EntityState state) {
    if (state == Enum::EntityState::Activated)
        out += '+';
    else if (state == Enum::EntityState::Broken)
        out += '*';
}

} // namespace

std::string BoardText::Format(const MapData& map, const SO_EntityLogicHandler& handler) {
    constexpr int Cells = PuzzleConfig::MapSizeX * PuzzleConfig::MapSizeY;
    std::array<std::string, Cells> cells;
    std::array<bool, Cells> hasFloor{};
    // Numbers cells in reading order from the top left: (0, 6) is 0 and (3, 2) is (6 - 2) * 10 + 3
    // = 43. The result is a valid index only for coordinates inside the board, so both loops test
    // that first.
    auto cellOf = [](Engine::Vector2Int c) {
        return (PuzzleConfig::MapSizeY - 1 - c.y) * PuzzleConfig::MapSizeX + c.x;
    };
    for (const EntityData& floor : map.Floors()) {
        // A token has room for one floor, so the first in list order is kept and later ones on the
        // same cell are left out.
        if (!PuzzleConfig::IsInsideMap(floor.coord) || hasFloor[cellOf(floor.coord)])
            continue;
        hasFloor[cellOf(floor.coord)] = true;
        std::string& cell = cells[cellOf(floor.coord)];
        cell += FloorChar(handler.GetLogicOf(&floor));
        AppendMark(cell, floor.state);
    }
    // Must come between the two loops: a token starts with its floor, and this assignment would
    // wipe out actors already written.
    for (int i = 0; i < Cells; ++i) {
        if (!hasFloor[i])
            cells[i] = "#";
    }
    for (const EntityData& actor : map.Actors()) {
        if (!PuzzleConfig::IsInsideMap(actor.coord))
            continue;
        std::string& cell = cells[cellOf(actor.coord)];
        // Actors sharing a cell are appended in list order, and Parse reads them back in that
        // order.
        cell += ActorChar(handler.GetLogicOf(&actor), actor.isFallen);
        AppendMark(cell, actor.state);
    }
    std::string out;
    for (int row = 0; row < PuzzleConfig::MapSizeY; ++row) {
        for (int x = 0; x < PuzzleConfig::MapSizeX; ++x) {
            if (x > 0)
                out += ' ';
            out += cells[row * PuzzleConfig::MapSizeX + x];
        }
        // The last row gets a line break too; SplitLines does not count it as another line.
        out += '\n';
    }
    return out;
}

} // namespace Tovrin::Core::Puzzle::Entity::Utility
