/*
 * Answers a push with Move while changing nothing, which lets the pusher share the goal's cell, as
 * the win test requires.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Goal.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

SO_EntityLogicCore::ActionResultType SO_EntityLogic_Goal::OnPush(MapData&, const SO_EntityLogicHandler&,
                                                                 EntityData*, EntityData&, Direction,
                                                                 int) const {
    return ActionResultType::Move; // lets the pusher in and stays where it is
}

// A goal is an actor, not ground: stepping is refused, and the pusher's move is completed by the
// floor of the cell instead.
SO_EntityLogicCore::ActionResultType SO_EntityLogic_Goal::OnStep(MapData&, const SO_EntityLogicHandler&,
                                                                 EntityData*, EntityData&, Direction,
                                                                 int) const {
    return ActionResultType::Failure;
}

ENGINE_REGISTER(SO_EntityLogic_Goal);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
