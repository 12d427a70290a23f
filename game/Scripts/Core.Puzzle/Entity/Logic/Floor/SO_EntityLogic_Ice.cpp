#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Ice.h"

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Floor {

SO_EntityLogicCore::ActionResultType SO_EntityLogic_Ice::OnStep(MapData& map,
                                                                const SO_EntityLogicHandler& handler,
                                                                EntityData* stepBy, EntityData& floor,
                                                                Direction dir, int) const {
    if (stepBy == nullptr)
        return ActionResultType::Failure;
    stepBy->coord += Brasko::Extensions::DirectionExtension::ToVector(dir);
    // The slide goes on as a push without energy; where it stops is the entity's business, so its answer
    // does not matter.
    if (const SO_EntityLogicCore* kind = handler.GetLogicOf(stepBy))
        kind->OnPush(map, handler, &floor, *stepBy, dir, 0);
    return ActionResultType::Move;
}

ENGINE_REGISTER(SO_EntityLogic_Ice);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Floor
