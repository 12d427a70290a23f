/*
 * Lets a block behave like an explosive for being moved, but replaces its reactions: a failed push
 * by the player breaks it, and a blast ends at it.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Breakable.h"

#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

// Left empty on purpose of the override: the inherited version would reset the state, light the
// block up beside explosives and drop its wreck into a hole.
void SO_EntityLogic_Breakable::OnPostAction(MapData&, const SO_EntityLogicHandler&, EntityData&) const {}

SO_EntityLogicCore::ActionResultType
SO_EntityLogic_Breakable::OnPushFailed(MapData&, const SO_EntityLogicHandler& handler, EntityData* actionBy,
                                       EntityData& actionTo, Direction, int, ActionResultType result) const {
    if (result == ActionResultType::Move)
        return result;
    // The cat breaks a block it cannot push; anything else pushing it simply fails.
    const SO_EntityLogicCore* pusher = handler.GetLogicOf(actionBy);
    if (pusher != nullptr && pusher->IsPlayer()) {
        actionTo.state = Enum::EntityState::Broken;
        return ActionResultType::Interact;
    }
    return result;
}

// Reached through the virtual call in an explosive's spread; with no walk over the neighbours, the
// chain stops here.
void SO_EntityLogic_Breakable::ExplodeRecursive(MapData&, const SO_EntityLogicHandler&,
                                                EntityData& actionTo) const {
    if (actionTo.state != Enum::EntityState::Broken)
        actionTo.state = Enum::EntityState::Broken;
}

ENGINE_REGISTER(SO_EntityLogic_Breakable);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
