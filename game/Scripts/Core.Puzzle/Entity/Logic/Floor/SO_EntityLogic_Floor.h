/*
 * Declares the ground kind that holes build on, replacing only the step.
 */
#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Floor {

/// A plain floor: whatever steps onto it moves in.
class SO_EntityLogic_Floor : public Logic::SO_EntityLogicCore {
public:
    // The lowest bit, value 1. A hole derives from this class and adds its own bit, 2, beside it.
    static constexpr std::uint32_t ClassTag = 1u << 0;

    SO_EntityLogic_Floor() { AddClassTag(ClassTag); }
    ActionResultType OnStep(MapData& map, const SO_EntityLogicHandler& handler, EntityData* stepBy,
                            EntityData& floor, Direction dir, int energy) const override;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Floor
