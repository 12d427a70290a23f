/*
 * Declares the kind that the generic push looks for when a slide without energy meets an occupant.
 */
#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

/// The goal lets its pusher in and never moves.
class SO_EntityLogic_Goal : public Logic::SO_EntityLogicCore {
public:
    // A bit of its own, 1u << 8 or 256, added to the tags on construction; reusing another kind's
    // bit would confuse the two.
    static constexpr std::uint32_t ClassTag = 1u << 8;

    SO_EntityLogic_Goal() { AddClassTag(ClassTag); }
    ActionResultType OnPush(MapData& map, const SO_EntityLogicHandler& handler, EntityData* actionBy,
                            EntityData& actionTo, Direction dir, int energy) const override;
    ActionResultType OnStep(MapData& map, const SO_EntityLogicHandler& handler, EntityData* stepBy,
                            EntityData& floor, Direction dir, int energy) const override;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
