/*
 * Holds the behaviour that entity kinds share: rule operations that refuse pushes and steps unless
 * a subclass overrides them, and a search that tells whether a charge can be reached through a
 * chain of explosives. CheckIsConnected starts the search with one set of visited cell-and-level
 * pairs, which SearchCharge fills as it calls itself for each explosive it passes. Kinds are
 * looked up through the handler, and the one thing written to the board here is the start entity's
 * isConnected flag.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"

#include <bitset>

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Charge.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Explosive.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "platform/engine/Reflector.h"

namespace Tovrin::Core::Puzzle::Entity::Logic {

using Brasko::Extensions::DirectionExtension;
using Enum::ActionResultType;

// The pointer leads into gizmoTextures, so it must not be kept across SetGizmoTextures, which
// replaces the list. With two textures, states 0 and 1 give a pointer and state 2 gives null.
const std::string* SO_EntityLogicCore::GetGizmoTexture(Enum::EntityState state) const {
    const int index = static_cast<int>(state);
    if (index < 0 || index >= static_cast<int>(gizmoTextures.size()))
        return nullptr;
    return &gizmoTextures[static_cast<std::size_t>(index)];
}

ActionResultType SO_EntityLogicCore::OnPush(MapData&, const SO_EntityLogicHandler&, EntityData*, EntityData&,
                                            Direction, int) const {
    return ActionResultType::Failure;
}

ActionResultType SO_EntityLogicCore::OnStep(MapData&, const SO_EntityLogicHandler&, EntityData*, EntityData&,
                                            Direction, int) const {
    return ActionResultType::Failure;
}

void SO_EntityLogicCore::OnPostAction(MapData&, const SO_EntityLogicHandler&, EntityData&) const {}

ActionResultType SO_EntityLogicCore::OnPushFailed(MapData&, const SO_EntityLogicHandler&, EntityData*,
                                                  EntityData&, Direction, int,
                                                  ActionResultType result) const {
    return result;
}

bool SO_EntityLogicCore::IsAbleToMove(const SO_EntityLogicHandler&, const EntityData*, const EntityData&,
                                      Direction, int) const {
    return true;
}

namespace {

// The (cell, fallen) pairs the search has been through: a bit per pair on the board, a list for the rare
// entity placed outside it.
class VisitedPairs {
public:
    bool Contains(Engine::Vector2Int c, bool fallen) const {
        if (PuzzleConfig::IsInsideMap(c))
            return inside_.test(Bit(c, fallen));
        for (const auto& [coord, f] : outside_) {
            if (coord == c && f == fallen)
                return true;
        }
        return false;
    }
    void Add(Engine::Vector2Int c, bool fallen) {
        if (PuzzleConfig::IsInsideMap(c))
            inside_.set(Bit(c, fallen));
        else
            outside_.emplace_back(c, fallen);
    }

private:
    static std::size_t Bit(Engine::Vector2Int c, bool fallen) {
        // Two bits per cell, standing then fallen: (3, 2) fallen gives (2 * 10 + 3) * 2 + 1 = 47,
        // and (9, 6) fallen gives 139, the last of the 140 bits. A coordinate off the board could
        // land on another cell's bit, as (10, 0) would on that of (0, 1), so both callers test
        // IsInsideMap first.
        return static_cast<std::size_t>((c.y * PuzzleConfig::MapSizeX + c.x) * 2 + (fallen ? 1 : 0));
    }
    std::bitset<PuzzleConfig::MapSizeX * PuzzleConfig::MapSizeY * 2> inside_;
    std::vector<std::pair<Engine::Vector2Int, bool>> outside_;
};

constexpr Brasko::Data::Direction SearchOrder[] = {
    Brasko::Data::Direction::None, Brasko::Data::Direction::Left, Brasko::Data::Direction::Right,
    Brasko::Data::Direction::Up, Brasko::Data::Direction::Down};

// Depth first from `node`, through explosives (exact class) of the same level; true at the first charge.
bool SearchCharge(Data::MapData& map, const SO_EntityLogicHandler& handler, const Data::EntityData& node,
                  VisitedPairs& visited) {
    for (Brasko::Data::Direction dir : SearchOrder) {
        const bool ownCell = dir == Brasko::Data::Direction::None;
        bool found = false;
        map.ForEachEnabledActorOnCoord(node.coord + DirectionExtension::ToVector(dir),
                                       [&](Data::EntityData& x) {
                                           // Pairs are remembered, not entities, so once an
                                           // explosive has been passed, a later actor on the same
                                           // cell and level is skipped as well.
                                           if (visited.Contains(x.coord, x.isFallen))
                                               return true;
                                           // A standing explosive at (3, 2) reaches a standing one
                                           // at (4, 2) but not a fallen one there. Only within the
                                           // node's own cell can the chain change level.
                                           if (!ownCell && x.isFallen != node.isFallen)
                                               return true;
                                           const SO_EntityLogicCore* kind = handler.GetLogicOf(&x);
                                           if (kind == nullptr)
                                               return true;
                                           if (kind->IsExactly<Actor::SO_EntityLogic_Charge>()) {
                                               found = true;
                                               return false;
                                           }
                                           // The exact test keeps breakables out of the chain,
                                           // although IsA would count them as explosives.
                                           if (kind->IsExactly<Actor::SO_EntityLogic_Explosive>()) {
                                               // Marked before the recursion, because two
                                               // neighbouring explosives would otherwise call each
                                               // other without end. Marks are never taken back, so
                                               // a branch that led nowhere is not walked again.
                                               visited.Add(x.coord, x.isFallen);
                                               if (SearchCharge(map, handler, x, visited)) {
                                                   found = true;
                                                   return false;
                                               }
                                           }
                                           return true;
                                       });
        // Returning false from the callback ends only the walk over this cell, so the flag carries
        // the success out to the direction loop and up through the callers.
        if (found)
            return true;
    }
    return false;
}

} // namespace

bool SO_EntityLogicCore::CheckIsConnected(MapData& map, const SO_EntityLogicHandler& handler,
                                          EntityData& actionTo) const {
    if (actionTo.state == Enum::EntityState::Broken)
        return false;
    VisitedPairs visited;
    // The start counts as standing, whatever its own fall: that is how the search has always begun.
    visited.Add(actionTo.coord, false);
    const bool connected = SearchCharge(map, handler, actionTo, visited);
    // Written on failure too, which clears an old true once the chain is cut. Explosives passed on
    // the way keep their own flags and need their own call.
    actionTo.isConnected = connected;
    return connected;
}

// The class tags are left out on purpose of loading: the constructors set them, so they do not
// depend on stored data.
void SO_EntityLogicCore::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("DisplayName", DisplayName_);
    r.Field("uid", uid);
    r.Field("Hash", Hash_);
    r.Field("Limit", Limit_);
    r.Field("gizmoTextures", gizmoTextures);
    r.Field("Type", Type_);
    r.Field("IsPlayer", IsPlayer_);
    r.Field("IsGoal", IsGoal_);
    r.Field("Weight", Weight_);
    r.Field("ViewTemplate", ViewTemplate_);
}

} // namespace Tovrin::Core::Puzzle::Entity::Logic
