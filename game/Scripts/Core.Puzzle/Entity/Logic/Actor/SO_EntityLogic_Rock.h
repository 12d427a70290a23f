#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Actor.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

/// A rock moves only for the cat or when sliding on ice, so rocks never move in chains.
class SO_EntityLogic_Rock : public SO_EntityLogic_Actor {
public:
    static constexpr std::uint32_t ClassTag = 1u << 4;

    SO_EntityLogic_Rock() { AddClassTag(ClassTag); }
    bool IsAbleToMove(const SO_EntityLogicHandler& handler, const EntityData* actionBy,
                      const EntityData& actionTo, Direction dir, int energy) const override;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
