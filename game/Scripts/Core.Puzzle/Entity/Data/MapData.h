#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "game/Scripts/Core.Puzzle/Entity/Data/EntityData.h"
#include "game/Scripts/Core.Puzzle/Entity/PuzzleConfig.h"

namespace Engine {
class Reflector;
}

namespace Tovrin::Core::Puzzle::Entity::Logic {
class SO_EntityLogicCore;
class SO_EntityLogicHandler;
} // namespace Tovrin::Core::Puzzle::Entity::Logic

namespace Tovrin::Core::Puzzle::Entity::Data {

/// A board: the floor entities and the actors standing on them, each list in authored order. Order is
/// significant: every query answers with the first match in list order, and ids follow list positions.
///
/// Copying renumbers the ids (floors from 0, actors from the floor count plus 100); because nothing is ever
/// added to or removed from a board in play, every copy of a board gives each entity the same id, and views
/// and history entries are matched by it. Moving keeps the ids as they are.
class MapData {
public:
    using KindAndEntity = std::pair<EntityData*, const Logic::SO_EntityLogicCore*>;
    using ConstKindAndEntity = std::pair<const EntityData*, const Logic::SO_EntityLogicCore*>;

    MapData() = default;
    /// An authored board; the ids are kept as given (play always happens on a renumbered copy).
    MapData(std::vector<EntityData> floors, std::vector<EntityData> actors);
    /// The renumbering copy every consumer plays on.
    MapData(const MapData& other);
    MapData& operator=(const MapData& other);
    MapData(MapData&&) noexcept = default;
    MapData& operator=(MapData&&) noexcept = default;
    ~MapData();

    int HashCode() const { return hashCode_; }
    void SetHashCode(int value) { hashCode_ = value; }

    const std::vector<EntityData>& Floors() const { return floors_; }
    const std::vector<EntityData>& Actors() const { return actors_; }
    /// The entities themselves, for the rules and for authoring; the lists keep their length.
    std::span<EntityData> MutableFloors() { return floors_; }
    std::span<EntityData> MutableActors() { return actors_; }
    /// The serialized lists themselves, for loading and authoring tools.
    std::vector<EntityData>& FloorList() { return floors_; }
    std::vector<EntityData>& ActorList() { return actors_; }

    /// A new list of every floor, then every actor.
    std::vector<const EntityData*> GetEntities() const;
    /// A new list of the enabled actors on the cell, fallen ones included, in list order.
    std::vector<EntityData*> GetEnabledActorsOnCoord(Engine::Vector2Int coord);
    /// The first enabled floor on the cell, or null.
    EntityData* GetFloorOnCoord(Engine::Vector2Int coord);
    const EntityData* GetFloorOnCoord(Engine::Vector2Int coord) const;

    /// Calls fn(EntityData&) for each enabled actor on the cell in list order, without building a list;
    /// stops early (and returns false) when fn returns false.
    template <class Fn> bool ForEachEnabledActorOnCoord(Engine::Vector2Int coord, Fn&& fn);

    /// The first actor whose kind exists and is the player (state and fall are not looked at).
    KindAndEntity GetPlayer(const Logic::SO_EntityLogicHandler& handler);
    ConstKindAndEntity GetPlayer(const Logic::SO_EntityLogicHandler& handler) const;
    /// The first actor whose kind exists and is the goal.
    KindAndEntity GetGoal(const Logic::SO_EntityLogicHandler& handler);
    ConstKindAndEntity GetGoal(const Logic::SO_EntityLogicHandler& handler) const;
    /// The only win test: a player and a goal exist and share a cell.
    bool IsGameClear(const Logic::SO_EntityLogicHandler& handler) const;

    /// Indexes the actors by cell so that cell queries stop scanning the whole list (boards with few actors
    /// are not worth it and stay unindexed). Valid only while no coordinate changes: the rule engine builds
    /// it for the post actions (which move nothing) and drops it right after. Not copied.
    void BuildCellIndex();
    void DropCellIndex() {
        if (index_)
            index_->valid = false;
    }

    /// The serialized form inside a level asset: "hashCode", "floors", "actors", each entity in its JSON
    /// form.
    void Reflect(Engine::Reflector& r);

private:
    static constexpr int CellCount = PuzzleConfig::MapSizeX * PuzzleConfig::MapSizeY;
    static int CellOf(Engine::Vector2Int c) { return c.x * PuzzleConfig::MapSizeY + c.y; }

    static constexpr std::size_t IndexFrom = 6; // fewer actors than this are scanned instead

    struct CellIndex {
        bool valid = false;
        std::array<std::uint16_t, CellCount + 1> start{};
        std::vector<std::uint16_t> order;
    };

    void CopyFrom(const MapData& other);
    const EntityData* FindFloor(Engine::Vector2Int coord) const;
    bool Indexed() const { return index_ && index_->valid; }

    int hashCode_ = -1;
    std::vector<EntityData> floors_;
    std::vector<EntityData> actors_;
    std::unique_ptr<CellIndex> index_;
};

template <class Fn> bool MapData::ForEachEnabledActorOnCoord(Engine::Vector2Int coord, Fn&& fn) {
    if (Indexed() && PuzzleConfig::IsInsideMap(coord)) {
        const int cell = CellOf(coord);
        for (int i = index_->start[cell]; i < index_->start[cell + 1]; ++i) {
            EntityData& actor = actors_[index_->order[i]];
            if (actor.IsEnabled() && !fn(actor))
                return false;
        }
        return true;
    }
    for (EntityData& actor : actors_) {
        if (actor.coord == coord && actor.IsEnabled() && !fn(actor))
            return false;
    }
    return true;
}

} // namespace Tovrin::Core::Puzzle::Entity::Data
