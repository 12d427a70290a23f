#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

/// A charge never moves; locks and explosives connected to it through explosives count as connected.
class SO_EntityLogic_Charge : public Logic::SO_EntityLogicCore {
public:
    static constexpr std::uint32_t ClassTag = 1u << 7;

    SO_EntityLogic_Charge() { AddClassTag(ClassTag); }
    ActionResultType OnPush(MapData& map, const SO_EntityLogicHandler& handler, EntityData* actionBy,
                            EntityData& actionTo, Direction dir, int energy) const override;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
