#pragma once

#include <string>

#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

/// A lock on its figure: idles while closed and plays its opening once, as the player's move lands, when a
/// charge reaches it. Without a figure it keeps the sprite look of the base view.
class EntityGraphic_Lock : public EntityGraphic {
public:
    std::string idle, activated;
    const Brasko::Module::Audio::Data::AudioRefSO* activeSfx = nullptr;

    void OnInitialize(MapData& currMap, const EntityData& currData) override;
    void OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                  const TweenConfig& tweenConfig, ActionResultType actionResultType,
                  Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                  MapData& currMap) override;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
