#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Floor.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Floor {

/// Ice: whatever enters slides on, pushed again with no energy, so a slide never pushes anything.
class SO_EntityLogic_Ice : public SO_EntityLogic_Floor {
public:
    static constexpr std::uint32_t ClassTag = 1u << 2;

    SO_EntityLogic_Ice() { AddClassTag(ClassTag); }
    ActionResultType OnStep(MapData& map, const SO_EntityLogicHandler& handler, EntityData* stepBy,
                            EntityData& floor, Direction dir, int energy) const override;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Floor
