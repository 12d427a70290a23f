#pragma once

#include <string>
#include <vector>

#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// A charge on its figure: shows a link towards every neighbouring explosive block, on track 2 + the
/// direction, updated as the player's move lands. Without a figure it keeps the sprite look.
class EntityGraphic_Charge : public EntityGraphic {
public:
    static int DirTrack(Direction dir) { return 2 + static_cast<int>(dir); }

    /// Indexed by direction: Left, Right, Up, Down.
    std::vector<std::string> dirAnim;

    void OnInitialize(MapData& currMap, const EntityData& currData) override;
    void OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                  const TweenConfig& tweenConfig, ActionResultType actionResultType,
                  Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                  MapData& currMap) override;

    void Reflect(Engine::Reflector& r) override;

private:
    void SetDirectionAnimation(MapData& map, const EntityData& data, float delay);
};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
