/*
 * Refuses pushes from anyone, whatever the energy.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Charge.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

// The pusher's own OnPush receives this Failure and stays in its cell, and neither the charge nor
// the map is changed.
SO_EntityLogicCore::ActionResultType SO_EntityLogic_Charge::OnPush(MapData&, const SO_EntityLogicHandler&,
                                                                   EntityData*, EntityData&, Direction,
                                                                   int) const {
    return ActionResultType::Failure;
}

ENGINE_REGISTER(SO_EntityLogic_Charge);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
