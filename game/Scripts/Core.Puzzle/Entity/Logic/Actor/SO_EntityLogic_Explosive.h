#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Actor.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

/// An explosive block: moves like a rock; pushed against another explosive, the one pushed against blows
/// up with every explosive of the same level that touches it. It conducts charge, and shows Activated while
/// another explosive touches it.
class SO_EntityLogic_Explosive : public SO_EntityLogic_Actor {
public:
    static constexpr std::uint32_t ClassTag = 1u << 5;

    SO_EntityLogic_Explosive() { AddClassTag(ClassTag); }
    void OnPostAction(MapData& map, const SO_EntityLogicHandler& handler,
                      EntityData& actionTo) const override;
    bool HasPostAction() const override { return true; }
    ActionResultType OnPushFailed(MapData& map, const SO_EntityLogicHandler& handler, EntityData* actionBy,
                                  EntityData& actionTo, Direction dir, int energy,
                                  ActionResultType result) const override;
    bool IsAbleToMove(const SO_EntityLogicHandler& handler, const EntityData* actionBy,
                      const EntityData& actionTo, Direction dir, int energy) const override;
    /// Breaks the entity and spreads to every explosive on its cell and beside it on the same level.
    virtual void ExplodeRecursive(MapData& map, const SO_EntityLogicHandler& handler,
                                  EntityData& actionTo) const;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
