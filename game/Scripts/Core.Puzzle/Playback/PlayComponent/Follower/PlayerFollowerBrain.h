#pragma once

#include <vector>

#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/FollowerDestination.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/PetSpawnHandler.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/PlayerFollower.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower {

/// Hands the player's cells to every follower, and spawns the pets when the level starts.
class PlayerFollowerBrain : public Engine::Behaviour {
public:
    Engine::Ref<PetSpawnHandler> petSpawnHandler;
    /// Held by handle: a pet destroyed between two initialisations is skipped.
    std::vector<Engine::Ref<PlayerFollower>> playerFollowers;

    /// Starts `LateInitialize` and does not wait for it.
    void Initialize(Engine::Vector2Int pos);
    /// Two frames later: spawns the pets (once), gathers every follower and puts each at `pos`. The wait
    /// is bound to the brain, so a brain gone meanwhile touches nothing.
    Tasks::Task<void> LateInitialize(Engine::Vector2Int pos);
    void AddTargetPos(const FollowerDestination& dest);

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower
