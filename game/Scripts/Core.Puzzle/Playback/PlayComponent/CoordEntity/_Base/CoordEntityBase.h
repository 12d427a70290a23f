#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Event.h"

// The folder is "_Base"; the namespace drops the underscore (a leading underscore before a capital is
// reserved in C++).
namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Base {

/// Something placed on the board that is no entity of the rules: it reacts only to the player reaching
/// a cell, through the player-coordinate event.
class CoordEntityBase : public Engine::Behaviour {
public:
    Engine::Vector2Int targetCoord{0, 0};
    Shared::Vector2Event* onPlayerCoordChanged = nullptr;

    virtual void OnPlayerCoordChanged(Engine::Vector2 coord) = 0;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Listen();
    void StopListening() { coordSub_.Reset(); }
    bool IsListening() const { return coordSub_.Active(); }

private:
    Engine::Subscription coordSub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Base
