/*
 * Declares a component that links one start event to a list of objects, subscribing only between
 * enable and disable.
 */
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Event.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// Switches objects on when play begins.
class EnableObjectOnGameStart : public Engine::Behaviour {
public:
    Shared::VoidEvent* onGameStart = nullptr;
    // Activated in list order.
    std::vector<Engine::Ref<Engine::GameObject>> objectsToEnable;

    void OnGameStart();

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Held from OnEnable to OnDisable; an event raised outside that span is missed.
    Engine::Subscription startSub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
