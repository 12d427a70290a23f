/*
 * Holds a board as two lists, floors and actors, and answers questions about cells, the player,
 * the goal and whether the level is cleared. Lookups hand out pointers into the lists, so they
 * last only while the lists are not replaced or resized. Kinds are resolved through the logic
 * handler, since an entity carries only a hash. The cell index is derived from the actor list and
 * is dropped whenever copying or reading replaces that list.
 */
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"

#include <algorithm>

#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"

namespace Tovrin::Core::Puzzle::Entity::Data {

// Keeps the guids it is given, unlike a copy, which renumbers.
MapData::MapData(std::vector<EntityData> floors, std::vector<EntityData> actors)
    : floors_(std::move(floors)), actors_(std::move(actors)) {}

MapData::MapData(const MapData& other) {
    CopyFrom(other);
}

MapData::~MapData() = default;

MapData& MapData::operator=(const MapData& other) {
    if (this != &other)
        CopyFrom(other);
    return *this;
}

void MapData::CopyFrom(const MapData& other) {
    // The copy starts afresh (hash code -1) and numbers by position, so ids depend on nothing else.
    hashCode_ = -1;
    DropCellIndex();
    floors_ = other.floors_;
    actors_ = other.actors_;
    int counter = 0;
    for (EntityData& floor : floors_)
        floor.guid = counter++;
    // The gap separates the two id ranges: with 12 floors, floors get 0 to 11 and actors start at
    // 112.
    counter += 100;
    for (EntityData& actor : actors_)
        actor.guid = counter++;
}

std::vector<const EntityData*> MapData::GetEntities() const {
    std::vector<const EntityData*> all;
    all.reserve(floors_.size() + actors_.size());
    for (const EntityData& floor : floors_)
        all.push_back(&floor);
    for (const EntityData& actor : actors_)
        all.push_back(&actor);
    return all;
}

std::vector<EntityData*> MapData::GetEnabledActorsOnCoord(Engine::Vector2Int coord) {
    std::vector<EntityData*> found;
    ForEachEnabledActorOnCoord(coord, [&](EntityData& actor) {
        found.push_back(&actor);
        return true;
    });
    return found;
}

// The first enabled floor in list order wins; disabled ones are passed over, and a cell without
// any gives null.
const EntityData* MapData::FindFloor(Engine::Vector2Int coord) const {
    for (const EntityData& floor : floors_) {
        if (floor.coord == coord && floor.IsEnabled())
            return &floor;
    }
    return nullptr;
}

EntityData* MapData::GetFloorOnCoord(Engine::Vector2Int coord) {
    // Casting away const is sound here, as this overload is only reachable on a non-const board.
    return const_cast<EntityData*>(FindFloor(coord));
}

const EntityData* MapData::GetFloorOnCoord(Engine::Vector2Int coord) const {
    return FindFloor(coord);
}

namespace {

template <class List, class Pred>
auto FindKind(List& list, const Logic::SO_EntityLogicHandler& handler, Pred pred)
    -> std::pair<decltype(&list[0]), const Logic::SO_EntityLogicCore*> {
    // Takes the first match in list order without looking at the entity's state. Entities whose
    // kind cannot be resolved are skipped, and no match gives a pair of nulls.
    for (auto& entity : list) {
        const Logic::SO_EntityLogicCore* kind = handler.GetLogicOf(&entity);
        if (kind != nullptr && pred(*kind))
            return {&entity, kind};
    }
    return {nullptr, nullptr};
}

bool IsPlayerKind(const Logic::SO_EntityLogicCore& kind) {
    return kind.IsPlayer();
}
bool IsGoalKind(const Logic::SO_EntityLogicCore& kind) {
    return kind.IsGoal();
}

} // namespace

MapData::KindAndEntity MapData::GetPlayer(const Logic::SO_EntityLogicHandler& handler) {
    return FindKind(actors_, handler, IsPlayerKind);
}

MapData::ConstKindAndEntity MapData::GetPlayer(const Logic::SO_EntityLogicHandler& handler) const {
    return FindKind(actors_, handler, IsPlayerKind);
}

MapData::KindAndEntity MapData::GetGoal(const Logic::SO_EntityLogicHandler& handler) {
    return FindKind(actors_, handler, IsGoalKind);
}

MapData::ConstKindAndEntity MapData::GetGoal(const Logic::SO_EntityLogicHandler& handler) const {
    return FindKind(actors_, handler, IsGoalKind);
}

bool MapData::IsGameClear(const Logic::SO_EntityLogicHandler& handler) const {
    const auto player = GetPlayer(handler);
    const auto goal = GetGoal(handler);
    // A board lacking either player or goal is not cleared.
    return player.first != nullptr && goal.first != nullptr && player.first->coord == goal.first->coord;
}

void MapData::BuildCellIndex() {
    // Positions are stored in 16 bits, which sets the upper limit; short lists go without an
    // index.
    if (actors_.size() < IndexFrom || actors_.size() >= 0xFFFF) {
        DropCellIndex();
        return;
    }
    if (!index_)
        index_ = std::make_unique<CellIndex>();
    // A counting sort by cell keeps each cell's actors in list order; actors outside the board are left out,
    // and queries outside the board scan the list instead.
    auto& start = index_->start;
    // Counts go one slot to the right, so that after summing, the actors of cell c lie in order
    // from start[c] up to but not including start[c + 1]. For actors 0, 1, 2 in cells 2, 0, 2,
    // start begins 0, 1, 1, 3 and order becomes 1, 0, 2.
    start.fill(0);
    for (const EntityData& e : actors_) {
        if (PuzzleConfig::IsInsideMap(e.coord))
            ++start[CellOf(e.coord) + 1];
    }
    for (int c = 0; c < CellCount; ++c)
        start[c + 1] = static_cast<std::uint16_t>(start[c + 1] + start[c]);
    index_->order.resize(start[CellCount]);
    std::array<std::uint16_t, CellCount> next;
    // The write positions advance as cells fill, so they need their own copy; start must keep the
    // range bounds.
    std::copy(start.begin(), start.end() - 1, next.begin());
    for (std::size_t i = 0; i < actors_.size(); ++i) {
        if (PuzzleConfig::IsInsideMap(actors_[i].coord))
            index_->order[next[CellOf(actors_[i].coord)]++] = static_cast<std::uint16_t>(i);
    }
    index_->valid = true;
}

} // namespace Tovrin::Core::Puzzle::Entity::Data

#include "game/Scripts/Core.Puzzle/Entity/Data/EntityDataCodec.h"

namespace Tovrin::Core::Puzzle::Entity::Data {

// The entity lists go through the Codec for EntityData, whose specialization must be declared
// before this use; hence the include just above.
void MapData::Reflect(Engine::Reflector& r) {
    r.Field("hashCode", hashCode_);
    r.Field("floors", floors_);
    r.Field("actors", actors_);
    // Reading has just replaced the actors, so positions in an older index no longer match.
    if (r.IsReading())
        DropCellIndex();
}

} // namespace Tovrin::Core::Puzzle::Entity::Data
