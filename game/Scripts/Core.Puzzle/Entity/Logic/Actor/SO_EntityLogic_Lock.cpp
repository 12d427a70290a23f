/*
 * Keeps a lock shut until a post action finds it connected, then answers pushes with Move.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Lock.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

// The generic push skips locks that are not Default before calling this, so from there only a
// closed lock is asked, and it fails.
SO_EntityLogicCore::ActionResultType SO_EntityLogic_Lock::OnPush(MapData&, const SO_EntityLogicHandler&,
                                                                 EntityData*, EntityData& actionTo, Direction,
                                                                 int) const {
    return actionTo.state == Enum::EntityState::Activated ? ActionResultType::Move
                                                          : ActionResultType::Failure;
}

// The state is tested first, so an open lock no longer runs the connection search.
void SO_EntityLogic_Lock::OnPostAction(MapData& map, const SO_EntityLogicHandler& handler,
                                       EntityData& actionTo) const {
    // Nothing closes a lock again: once connected it stays open even when the connection breaks.
    if (actionTo.state == Enum::EntityState::Default && CheckIsConnected(map, handler, actionTo))
        actionTo.state = Enum::EntityState::Activated;
}

ENGINE_REGISTER(SO_EntityLogic_Lock);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
