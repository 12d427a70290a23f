/*
 * Decides what happens to an entity entering a hole and keeps the hole's state in line with what
 * is on its cell. OnStep fills it at once during the turn; OnPostAction then recomputes the state
 * from the actors present.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Hole.h"

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Floor {

using Enum::EntityState;

SO_EntityLogicCore::ActionResultType SO_EntityLogic_Hole::OnStep(MapData&,
                                                                 const SO_EntityLogicHandler& handler,
                                                                 EntityData* stepBy, EntityData& floor,
                                                                 Direction dir, int) const {
    if (stepBy == nullptr)
        return ActionResultType::Failure;
    const Engine::Vector2Int step = Brasko::Extensions::DirectionExtension::ToVector(dir);
    // Already filled, so it acts as plain floor: the entity moves in and isFallen is left alone.
    if (floor.state == EntityState::Activated) {
        stepBy->coord += step;
        return ActionResultType::Move;
    }
    // A stepper of unknown kind is not taken for the player and falls in.
    const SO_EntityLogicCore* kind = handler.GetLogicOf(stepBy);
    if (kind != nullptr && kind->IsPlayer())
        return ActionResultType::Failure; // the cat never walks into an open hole
    stepBy->coord += step;
    stepBy->isFallen = true;
    // Set now rather than in the post action, so a later step in the same turn already finds the
    // hole filled.
    floor.state = EntityState::Activated;
    return ActionResultType::Move;
}

void SO_EntityLogic_Hole::OnPostAction(MapData& map, const SO_EntityLogicHandler&,
                                       EntityData& actionTo) const {
    // Filled exactly while something enabled lies in it or stands on it: a filling that explodes opens it.
    bool occupied = false;
    // Fallen actors are included in this walk, and one is enough, so it stops at the first.
    map.ForEachEnabledActorOnCoord(actionTo.coord, [&](EntityData&) {
        occupied = true;
        return false;
    });
    actionTo.state = occupied ? EntityState::Activated : EntityState::Default;
}

ENGINE_REGISTER(SO_EntityLogic_Hole);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Floor
