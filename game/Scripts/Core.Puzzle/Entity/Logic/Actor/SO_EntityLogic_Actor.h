#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

/// Anything that moves when pushed: the generic push (the player's kind is one with IsPlayer set).
class SO_EntityLogic_Actor : public Logic::SO_EntityLogicCore {
public:
    static constexpr std::uint32_t ClassTag = 1u << 3;

    SO_EntityLogic_Actor() { AddClassTag(ClassTag); }
    ActionResultType OnPush(MapData& map, const SO_EntityLogicHandler& handler, EntityData* actionBy,
                            EntityData& actionTo, Direction dir, int energy) const override;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
