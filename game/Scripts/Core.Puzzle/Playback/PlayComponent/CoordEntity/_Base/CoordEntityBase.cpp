/*
 * Connects a board object to the player-coordinate event: Listen subscribes, the derived class's
 * OnPlayerCoordChanged receives each coordinate, and StopListening drops the subscription.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/_Base/CoordEntityBase.h"

#include "platform/engine/Reflector.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Base {

void CoordEntityBase::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("targetCoord", targetCoord);
    r.Field("onPlayerCoordChanged", onPlayerCoordChanged);
}

// Derived classes choose when to call this; with no event assigned it does nothing.
void CoordEntityBase::Listen() {
    if (onPlayerCoordChanged)
        coordSub_ = onPlayerCoordChanged->AddListener(
            *this, [this](Engine::Vector2 coord) { OnPlayerCoordChanged(coord); });
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Base
