#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Explosive.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

/// A breakable block: moves like a rock; the cat breaks it when it cannot be pushed, and an explosion
/// breaks it without spreading. It never activates, connects or falls when broken.
class SO_EntityLogic_Breakable : public SO_EntityLogic_Explosive {
public:
    static constexpr std::uint32_t ClassTag = 1u << 6;

    SO_EntityLogic_Breakable() { AddClassTag(ClassTag); }
    void OnPostAction(MapData& map, const SO_EntityLogicHandler& handler,
                      EntityData& actionTo) const override;
    bool HasPostAction() const override { return false; }
    ActionResultType OnPushFailed(MapData& map, const SO_EntityLogicHandler& handler, EntityData* actionBy,
                                  EntityData& actionTo, Direction dir, int energy,
                                  ActionResultType result) const override;
    void ExplodeRecursive(MapData& map, const SO_EntityLogicHandler& handler,
                          EntityData& actionTo) const override;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
