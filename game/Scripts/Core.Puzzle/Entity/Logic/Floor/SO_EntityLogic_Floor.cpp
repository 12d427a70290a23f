/*
 * Completes a move by shifting the stepping entity one cell.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Floor.h"

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Floor {

SO_EntityLogicCore::ActionResultType SO_EntityLogic_Floor::OnStep(MapData&, const SO_EntityLogicHandler&,
                                                                  EntityData* stepBy, EntityData&,
                                                                  Direction dir, int) const {
    if (stepBy == nullptr)
        return ActionResultType::Failure;
    // Relative to the old coordinate: the caller must have cleared the way, and stepBy must still
    // be on the cell it comes from. The floor's own position is not consulted.
    stepBy->coord += Brasko::Extensions::DirectionExtension::ToVector(dir);
    return ActionResultType::Move;
}

ENGINE_REGISTER(SO_EntityLogic_Floor);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Floor
