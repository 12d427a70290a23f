#pragma once

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Tovrin::Core::Puzzle::Playback {

/// One entry of the turn history: a copy of the board (made with the renumbering copy, so later changes
/// to the live board never reach it), the energy, the player's cell and facing.
class PlayHistory {
public:
    Entity::Data::MapData mapInstance;
    int currEnergy = 0;
    Engine::Vector2Int playerCoord{0, 0};
    Brasko::Data::Direction playerDirection = Brasko::Data::Direction::Right;

    PlayHistory(const Entity::Data::MapData& map, int energy, Engine::Vector2Int coord,
                Brasko::Data::Direction direction)
        : mapInstance(map), currEnergy(energy), playerCoord(coord), playerDirection(direction) {}
};

} // namespace Tovrin::Core::Puzzle::Playback
