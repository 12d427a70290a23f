/*
 * Finds the shortest ways to clear a board by playing turns through the rule handler and
 * remembering each distinct board reached. A codec packs the changeable entities of a board into
 * words, and a hash set stores those words and gives each new board the next index. The search
 * walks these indices in order, unpacks a board, tries the four directions and packs each
 * successful outcome again. Arrays parallel to the set hold how each board was reached, from which
 * move sequences are rebuilt.
 */
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelSolver.h"

#include <algorithm>

#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Hole.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"

namespace Tovrin::Core::Puzzle::LevelEditor {

using Brasko::Data::Direction;
using Entity::Data::EntityData;
using Entity::Data::MapData;
using Entity::Logic::SO_EntityLogicHandler;

namespace {

// The search stores a move as an index into this table. The order also decides which of several
// equally short routes to a board is kept, since the first one found wins.
constexpr Direction Moves[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};

// Only actors and holes ever change in play (floors never move and only holes change state), so a board is
// told apart by those entities alone, packed one word each.
class BoardCodec {
public:
    // Hole positions in the floor list are collected once, so every board later encoded or decoded
    // must keep the same list order and sizes as this one.
    BoardCodec(const MapData& board, const SO_EntityLogicHandler& handler) {
        for (std::size_t i = 0; i < board.Floors().size(); ++i) {
            const auto* kind = handler.GetLogicOf(&board.Floors()[i]);
            if (kind != nullptr && kind->IsA<Entity::Logic::Floor::SO_EntityLogic_Hole>())
                holes_.push_back(i);
        }
        width_ = holes_.size() + board.Actors().size();
    }

    std::size_t Width() const { return width_; }

    void Encode(const MapData& board, std::uint32_t* out) const {
        std::size_t k = 0;
        for (std::size_t i : holes_)
            out[k++] = Pack(board.Floors()[i]);
        for (const EntityData& actor : board.Actors())
            out[k++] = Pack(actor);
    }

    // Overwrites only the packed fields and leaves the rest of the entity as it is, so the target
    // must be a board descended from the same start.
    void Decode(const std::uint32_t* in, MapData& board) const {
        std::size_t k = 0;
        auto floors = board.MutableFloors();
        for (std::size_t i : holes_)
            Unpack(in[k++], floors[i]);
        for (EntityData& actor : board.MutableActors())
            Unpack(in[k++], actor);
    }

private:
    // Layout from the low bits: x, y, state plus one, then the two flags. The added one lets a
    // state of -1 fit in an unsigned byte. An entity at (3, 4) with state 0 and no flags packs to
    // 0x00010403.
    static std::uint32_t Pack(const EntityData& e) {
        return (static_cast<std::uint32_t>(e.coord.x) & 0xFFu) |
               (static_cast<std::uint32_t>(e.coord.y) & 0xFFu) << 8 |
               (static_cast<std::uint32_t>(static_cast<int>(e.state) + 1) & 0xFFu) << 16 |
               (e.isFallen ? 1u : 0u) << 24 | (e.isConnected ? 1u : 0u) << 25;
    }
    static void Unpack(std::uint32_t w, EntityData& e) {
        // Going through a signed byte restores negative coordinates: -1 is packed as 0xFF and
        // comes back as -1.
        e.coord = {static_cast<std::int8_t>(w & 0xFFu), static_cast<std::int8_t>((w >> 8) & 0xFFu)};
        e.state = static_cast<Entity::Enum::EntityState>(static_cast<int>((w >> 16) & 0xFFu) - 1);
        e.isFallen = (w >> 24) & 1u;
        e.isConnected = (w >> 25) & 1u;
    }

    std::vector<std::size_t> holes_;
    std::size_t width_ = 0;
};

// The boards seen so far, packed back to back, with an open-addressing index over them.
class BoardSet {
public:
    // The slot count must stay a power of two, because hashes are reduced to a slot with a bit
    // mask. -1 marks a free slot.
    explicit BoardSet(std::size_t width) : width_(width) { slots_.assign(1 << 16, -1); }

    std::size_t Size() const { return count_; }
    // The pointer is good only until the next insertion of a new board, which may reallocate the
    // storage.
    const std::uint32_t* At(std::size_t i) const { return words_.data() + i * width_; }

    // Adds the board unless it is there already; returns its index and whether it is new.
    std::pair<std::size_t, bool> Insert(const std::uint32_t* key) {
        // Keeps the table at most half full, so probing always meets a free slot and ends. With
        // 65536 slots, the insertion after 32768 stored boards doubles it first.
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        const std::uint64_t h = Hash(key);
        std::size_t s = h & (slots_.size() - 1);
        while (slots_[s] >= 0) {
            const std::size_t i = static_cast<std::size_t>(slots_[s]);
            // The stored hash is a cheap first test; the words are still compared, so two boards
            // with colliding hashes are not merged.
            if (hashes_[i] == h && std::equal(key, key + width_, At(i)))
                return {i, false};
            s = (s + 1) & (slots_.size() - 1);
        }
        slots_[s] = static_cast<std::int64_t>(count_);
        words_.insert(words_.end(), key, key + width_);
        hashes_.push_back(h);
        return {count_++, true};
    }

private:
    std::uint64_t Hash(const std::uint32_t* key) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::size_t i = 0; i < width_; ++i) {
            h ^= key[i];
            h *= 0xFF51AFD7ED558CCDull;
            // Folds the high bits down, since the slot is taken from the low bits alone.
            h ^= h >> 32;
        }
        return h;
    }
    // Reinserts by stored hash without comparing boards, as those in the set are already distinct.
    // Indices do not change, so the search's parallel arrays stay valid.
    void Grow() {
        std::vector<std::int64_t> bigger(slots_.size() * 2, -1);
        for (std::size_t i = 0; i < count_; ++i) {
            std::size_t s = hashes_[i] & (bigger.size() - 1);
            while (bigger[s] >= 0)
                s = (s + 1) & (bigger.size() - 1);
            bigger[s] = static_cast<std::int64_t>(i);
        }
        slots_.swap(bigger);
    }

    std::size_t width_;
    std::size_t count_ = 0;
    std::vector<std::uint32_t> words_;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::int64_t> slots_;
};

int FirstActorWith(const MapData& board, const SO_EntityLogicHandler& handler, bool player) {
    for (std::size_t i = 0; i < board.Actors().size(); ++i) {
        const auto* kind = handler.GetLogicOf(&board.Actors()[i]);
        if (kind != nullptr && (player ? kind->IsPlayer() : kind->IsGoal()))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

LevelSolver::Result LevelSolver::Solve(const MapData& start, const SO_EntityLogicHandler& handler,
                                       const Options& options) {
    Result result;
    MapData board(start);
    // Must run before the first encoding, so that the stored start is the board on which the first
    // turn is played.
    handler.InitializeAction(board);
    // Kinds never change in play, so the player and the goal stay at the same list positions.
    const int player = FirstActorWith(board, handler, true);
    const int goal = FirstActorWith(board, handler, false);
    // With no player or no goal this is never true, and the search runs on to its bound without a
    // solution.
    auto cleared = [&](const MapData& m) {
        return player >= 0 && goal >= 0 && m.Actors()[player].coord == m.Actors()[goal].coord;
    };

    const BoardCodec codec(board, handler);
    BoardSet seen(codec.Width());
    std::vector<std::uint32_t> key(codec.Width());
    // These four arrays share the set's indices: each new board must append one entry to each of
    // them. The start is index 0, and its parent of -1 ends a route.
    std::vector<std::int32_t> parent;
    std::vector<std::uint8_t> move;
    std::vector<std::uint16_t> depth;
    std::vector<std::uint8_t> ended; // cleared boards: the level is over there, so they are not expanded

    codec.Encode(board, key.data());
    seen.Insert(key.data());
    parent.push_back(-1);
    move.push_back(0);
    depth.push_back(0);
    ended.push_back(0);

    // Follows parents back to the start, which yields the moves last to first, hence the reversal.
    auto route = [&](std::size_t i) {
        std::vector<Direction> moves;
        for (std::int64_t n = static_cast<std::int64_t>(i); parent[n] >= 0; n = parent[n])
            moves.push_back(Moves[move[n]]);
        std::reverse(moves.begin(), moves.end());
        return moves;
    };

    if (cleared(board)) {
        result.solved = true;
        result.solutionCount = 1;
        result.solutions.push_back({});
        result.distinctStates = 1;
        return result;
    }
    // Breadth first: boards are stored in the order they are found, so the queue is the store itself.
    for (std::size_t next = 0; next < seen.Size(); ++next) {
        if (ended[next])
            continue;
        // Depth never decreases along the queue, so once one board is at the bound, all those
        // after it are too and the search can end.
        if (options.maxSteps > 0 && depth[next] >= options.maxSteps)
            break;
        for (std::uint8_t m = 0; m < 4; ++m) {
            std::copy(seen.At(next), seen.At(next) + codec.Width(), key.data());
            // A turn is played on the board in place, so the parent is restored before each
            // direction.
            codec.Decode(key.data(), board);
            ++result.turnsPlayed;
            if (handler.StartAction(board, Moves[m]).type == Entity::Enum::ActionResultType::Failure)
                continue;
            ++result.statesExplored;
            codec.Encode(board, key.data());
            const auto [index, isNew] = seen.Insert(key.data());
            // A known board was reached earlier by a route at least as short, so its parent and
            // depth stand.
            if (!isNew)
                continue;
            parent.push_back(static_cast<std::int32_t>(next));
            move.push_back(m);
            depth.push_back(static_cast<std::uint16_t>(depth[next] + 1));
            ended.push_back(cleared(board) ? 1 : 0);
            if (ended.back()) {
                const int steps = depth[next] + 1;
                // Clears are found in order of depth, so the first one gives the minimum.
                if (!result.solved)
                    result.stepMin = steps;
                result.solved = true;
                result.stepMax = std::max(result.stepMax, steps);
                ++result.solutionCount;
                if (result.solutions.size() < options.keepSolutions)
                    result.solutions.push_back(route(index));
            }
        }
        // Checked after all four directions, so the count can pass the cap slightly: with a cap of
        // 100, a search at 99 boards may end at 103.
        if (seen.Size() >= options.maxStates) {
            result.truncated = true;
            break;
        }
    }
    result.distinctStates = seen.Size();
    return result;
}

} // namespace Tovrin::Core::Puzzle::LevelEditor
