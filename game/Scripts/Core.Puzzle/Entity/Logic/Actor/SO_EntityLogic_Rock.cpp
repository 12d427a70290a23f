/*
 * Limits who can move a rock; the push itself is inherited.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Rock.h"

#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Ice.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

// With two rocks in a row, the second sees the first as its pusher and refuses, so both stay. An
// unknown pusher is refused too.
bool SO_EntityLogic_Rock::IsAbleToMove(const SO_EntityLogicHandler& handler, const EntityData* actionBy,
                                       const EntityData&, Direction, int) const {
    const SO_EntityLogicCore* pusher = handler.GetLogicOf(actionBy);
    return pusher != nullptr && (pusher->IsPlayer() || pusher->IsA<Floor::SO_EntityLogic_Ice>());
}

ENGINE_REGISTER(SO_EntityLogic_Rock);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
