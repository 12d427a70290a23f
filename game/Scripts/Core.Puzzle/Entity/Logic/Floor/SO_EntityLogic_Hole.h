#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Logic/Floor/SO_EntityLogic_Floor.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Floor {

/// An open hole (Default) refuses the cat and swallows anything else, which fills it (Activated);
/// a filled hole is walked over. After every turn it is filled exactly while an enabled actor is on it.
class SO_EntityLogic_Hole : public SO_EntityLogic_Floor {
public:
    static constexpr std::uint32_t ClassTag = 1u << 1;

    SO_EntityLogic_Hole() { AddClassTag(ClassTag); }
    ActionResultType OnStep(MapData& map, const SO_EntityLogicHandler& handler, EntityData* stepBy,
                            EntityData& floor, Direction dir, int energy) const override;
    void OnPostAction(MapData& map, const SO_EntityLogicHandler& handler,
                      EntityData& actionTo) const override;
    bool HasPostAction() const override { return true; }
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Floor
