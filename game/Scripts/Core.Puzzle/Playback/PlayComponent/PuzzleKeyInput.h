#pragma once

#include <optional>

#include "framework/Runtime/Data/Direction.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/input/InputActionReference.h"

namespace Tovrin::Core::Puzzle::Playback {
class PlaybackHandler;
}

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// Turns the move, undo and reset actions into the level controller's calls: one turn per press of an
/// arrow or WASD key (the stronger axis wins), undo and reset on their keys.
class PuzzleKeyInput : public Engine::Behaviour {
public:
    Engine::Ref<PlaybackHandler> controller;
    Engine::InputActionReference move;
    Engine::InputActionReference undo;
    Engine::InputActionReference reset;

    /// The direction of a move value, none for a value inside the dead zone.
    static std::optional<Brasko::Data::Direction> DirectionOf(Engine::Vector2 value);

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription moveSub_, undoSub_, resetSub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
