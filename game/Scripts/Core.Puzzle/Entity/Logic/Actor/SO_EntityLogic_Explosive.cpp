/*
 * Gives explosives their push limits, chain explosion and upkeep after a turn. A refused push
 * arrives in OnPushFailed, which starts ExplodeRecursive if the pusher is itself a plain
 * explosive. The blast only marks entities Broken; OnPostAction later drops wrecks into holes and
 * recomputes the Activated state of the survivors. Both walks cover the entity's own cell and its
 * four neighbours.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Explosive.h"

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Hole.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Ice.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

using Brasko::Extensions::DirectionExtension;
using Enum::EntityState;

namespace {
// None stands for the entity's own cell and comes first; the loops below treat it apart because
// there the level does not matter.
constexpr Brasko::Data::Direction NeighbourOrder[] = {
    Brasko::Data::Direction::None, Brasko::Data::Direction::Left, Brasko::Data::Direction::Right,
    Brasko::Data::Direction::Up, Brasko::Data::Direction::Down};
} // namespace

// A null or unknown pusher is refused, and so is another block. That refusal is what leads a
// block-on-block push into OnPushFailed.
bool SO_EntityLogic_Explosive::IsAbleToMove(const SO_EntityLogicHandler& handler, const EntityData* actionBy,
                                            const EntityData&, Direction, int) const {
    const SO_EntityLogicCore* pusher = handler.GetLogicOf(actionBy);
    return pusher != nullptr && (pusher->IsPlayer() || pusher->IsA<Floor::SO_EntityLogic_Ice>());
}

SO_EntityLogicCore::ActionResultType
SO_EntityLogic_Explosive::OnPushFailed(MapData& map, const SO_EntityLogicHandler& handler,
                                       EntityData* actionBy, EntityData& actionTo, Direction, int,
                                       ActionResultType result) const {
    // Only a plain explosive pushed into this one sets it off; a breakable pushed into it just stops.
    const SO_EntityLogicCore* pusher = handler.GetLogicOf(actionBy);
    // Example: the player pushes A against B. B refuses A, lands here with A as pusher and
    // explodes, taking A with it as a neighbour. The Interact returned then stops A, and the
    // player behind it, from moving.
    if (pusher != nullptr && pusher->IsExactly<SO_EntityLogic_Explosive>()) {
        ExplodeRecursive(map, handler, actionTo);
        return ActionResultType::Interact;
    }
    return result;
}

void SO_EntityLogic_Explosive::ExplodeRecursive(MapData& map, const SO_EntityLogicHandler& handler,
                                                EntityData& actionTo) const {
    // The state is set before spreading, so two touching explosives cannot keep calling each
    // other.
    if (actionTo.state == EntityState::Broken)
        return;
    actionTo.state = EntityState::Broken;
    for (Direction dir : NeighbourOrder) {
        const bool ownCell = dir == Direction::None;
        map.ForEachEnabledActorOnCoord(
            actionTo.coord + DirectionExtension::ToVector(dir), [&](EntityData& x) {
                const SO_EntityLogicCore* kind = handler.GetLogicOf(&x);
                if (kind == nullptr || !kind->IsA<SO_EntityLogic_Explosive>())
                    return true;
                // Beside the entity only the same level is reached: a block lying in a hole does
                // not set off one standing next to it. Within one cell the blast crosses levels.
                if (!ownCell && x.isFallen != actionTo.isFallen)
                    return true;
                // The IsA test above is what permits the cast. The call is virtual, so a breakable
                // breaks without spreading further.
                static_cast<const SO_EntityLogic_Explosive*>(kind)->ExplodeRecursive(map, handler, x);
                return true;
            });
    }
}

void SO_EntityLogic_Explosive::OnPostAction(MapData& map, const SO_EntityLogicHandler& handler,
                                            EntityData& actionTo) const {
    if (actionTo.state == EntityState::Broken) {
        // A wreck over an open hole drops in.
        if (actionTo.isFallen)
            return;
        const SO_EntityLogicCore* floorKind = handler.GetLogicOf(map.GetFloorOnCoord(actionTo.coord));
        if (floorKind == nullptr || !floorKind->IsA<Floor::SO_EntityLogic_Hole>())
            return;
        // The callback returns false at the first actor, so a false result of the walk means
        // someone is there. The wreck does not count itself, because broken actors are not
        // enabled.
        const bool occupied =
            !map.ForEachEnabledActorOnCoord(actionTo.coord, [](EntityData&) { return false; });
        if (!occupied)
            actionTo.isFallen = true;
        return;
    }
    // Activated is worked out afresh after each turn, so a block moved away from its neighbour
    // goes back to Default.
    actionTo.state = EntityState::Default;
    CheckIsConnected(map, handler, actionTo);
    for (Direction dir : NeighbourOrder) {
        const bool ownCell = dir == Direction::None;
        map.ForEachEnabledActorOnCoord(
            actionTo.coord + DirectionExtension::ToVector(dir), [&](EntityData& x) {
                // The own cell is searched too, so the entity has to skip itself by guid.
                if (x.guid == actionTo.guid || (!ownCell && x.isFallen != actionTo.isFallen) ||
                    x.state == EntityState::Broken)
                    return true;
                const SO_EntityLogicCore* kind = handler.GetLogicOf(&x);
                // An exact match, so a breakable next to it does not light it up.
                if (kind != nullptr && kind->IsExactly<SO_EntityLogic_Explosive>()) {
                    actionTo.state = EntityState::Activated;
                    return false;
                }
                return true;
            });
    }
}

ENGINE_REGISTER(SO_EntityLogic_Explosive);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
