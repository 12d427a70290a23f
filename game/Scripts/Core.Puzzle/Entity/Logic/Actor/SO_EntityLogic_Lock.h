#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

/// A lock stays closed (Default) until a post action finds it connected to a charge; it then opens
/// (Activated) for good and is walked through as if absent.
class SO_EntityLogic_Lock : public Logic::SO_EntityLogicCore {
public:
    static constexpr std::uint32_t ClassTag = 1u << 9;

    SO_EntityLogic_Lock() { AddClassTag(ClassTag); }
    ActionResultType OnPush(MapData& map, const SO_EntityLogicHandler& handler, EntityData* actionBy,
                            EntityData& actionTo, Direction dir, int energy) const override;
    void OnPostAction(MapData& map, const SO_EntityLogicHandler& handler,
                      EntityData& actionTo) const override;
    bool HasPostAction() const override { return true; }
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
