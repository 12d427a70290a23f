#pragma once

#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/EntityAnimType.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity {

/// Something on the board that reacts to the puzzle's entity animations (the goal, the player, helpers).
class IEntityAnimListener {
public:
    virtual ~IEntityAnimListener() = default;
    virtual void OnAnimation(EntityAnimType animType) = 0;

    /// Calls the first listener of every active object of the loaded scenes, all at once. Objects are
    /// collected before any call, so a listener that changes the tree does not change who is told.
    static void Broadcast(EntityAnimType animType);
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity
