/*
 * Passes the player's cells on to the followers it has gathered. `Initialize` only starts a task,
 * and the list is rebuilt inside that task after the wait, so a cell handed over earlier reaches
 * the followers of a previous initialisation, or none the first time.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/PlayerFollowerBrain.h"

#include <memory>

#include "platform/engine/FindObjects.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower {

ENGINE_REGISTER(PlayerFollowerBrain);

void PlayerFollowerBrain::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("petSpawnHandler", petSpawnHandler);
}

void PlayerFollowerBrain::Initialize(Engine::Vector2Int pos) {
    LateInitialize(pos).Forget();
}

Tasks::Task<void> PlayerFollowerBrain::LateInitialize(Engine::Vector2Int pos) {
    co_await Tasks::Frames(2, this);
    if (auto* spawner = petSpawnHandler.Get())
        spawner->InstantiatePets();
    // The pets are spawned before this search so that it finds them too; clearing first keeps a
    // repeated initialisation from listing a follower twice.
    playerFollowers.clear();
    for (PlayerFollower* follower : Engine::FindObjectsOfType<PlayerFollower>(true))
        playerFollowers.emplace_back(follower);
    for (const auto& follower : playerFollowers)
        if (auto* f = follower.Get())
            f->Initialize(pos);
}

void PlayerFollowerBrain::AddTargetPos(const FollowerDestination& dest) {
    // One destination shared by every follower, as the player reached it.
    const auto shared = std::make_shared<FollowerDestination>(dest);
    for (const auto& follower : playerFollowers)
        if (auto* f = follower.Get())
            f->AddTargetPos(shared);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower
