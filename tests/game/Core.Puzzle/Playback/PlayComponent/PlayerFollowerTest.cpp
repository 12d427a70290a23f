/*
 * Drives a follower that trails the player by a set number of moves: first on its own, then
 * through the component that hands it cells, and last inside the loaded puzzle scene. Cells enter
 * through `AddTargetPos`, wait in a queue and leave it as tweened walks, so the tests step a
 * headless world and then read the position, the queue length and the current tween. A pet is
 * initialised with its starting cell before it is given targets, and time has to pass before its
 * position can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../PlaybackFixture.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/PlayerFollower.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/PlayerFollowerBrain.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HeadlessWorld.h"

namespace {

using namespace PlaybackTesting;
using Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity::EntityAnimType;
using Tovrin::Core::Puzzle::Playback::PlayComponent::Follower::FollowerDestination;
using Tovrin::Core::Puzzle::Playback::PlayComponent::Follower::PlayerFollower;
using Tovrin::Core::Puzzle::Playback::PlayComponent::Follower::PlayerFollowerBrain;
using FurnitureState = Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState;

PlayerFollower* MakePet(int queueDelay, const char* name = "Pet") {
    auto* pet = Engine::GameObject::Create(name)->AddComponent<PlayerFollower>();
    pet->queueDelay = queueDelay;
    return pet;
}

std::shared_ptr<const FollowerDestination> To(int x, int y, float duration = 1.0f) {
    return std::make_shared<FollowerDestination>(Engine::Vector2Int{x, y}, duration, ::Tween::Ease::Linear);
}

Engine::Vector3 At(const PlayerFollower* pet) {
    return pet->GetTransform()->Position();
}

// With a delay of 2, moves 1 to 3 leave the pet at 0. Move 4 starts the walk to cell 1 and leaves
// cells 2, 3 and 4 queued, which is the expected delay + 1.
TEST(PlayerFollower, APetMovesOnlyAfterItsQueueDelayPlusTwoMovesAndWalksToTheCellLeftThatLongAgo) {
    for (int delay : {0, 1, 2}) {
        SCOPED_TRACE(delay);
        Engine::Testing::HeadlessWorld world;
        PlayerFollower* pet = MakePet(delay);
        pet->Initialize({0, 0});
        world.StepSeconds(0.5);
        ASSERT_FLOAT_EQ(At(pet).x, 0.0f);
        for (int move = 1; move <= delay + 1; ++move) {
            // The 0.5 s step outlasts the 0.2 s walk, so a pet that set off too early would
            // already be seen away from 0.
            pet->AddTargetPos(To(move, 0, 0.2f));
            world.StepSeconds(0.5);
            EXPECT_FLOAT_EQ(At(pet).x, 0.0f) << "still waiting after move " << move;
        }
        pet->AddTargetPos(To(delay + 2, 0, 0.2f));
        world.StepSeconds(0.5);
        EXPECT_FLOAT_EQ(At(pet).x, 1.0f) << "walks to the first cell the player reached";
        EXPECT_EQ(pet->QueuedCount(), static_cast<std::size_t>(delay + 1));
    }
}

TEST(PlayerFollower, ABackloggedPetHurriesWithoutTheRandomDelay) {
    Engine::Testing::HeadlessWorld world;
    PlayerFollower* pet = MakePet(0);
    // Equal ends pin the random delay to 0.5 s, which makes the times below predictable.
    pet->randDelayRange = {0.5f, 0.5f};
    pet->Initialize({0, 0});
    world.StepSeconds(1.5);
    pet->AddTargetPos(To(1, 0));
    pet->AddTargetPos(To(2, 0)); // starts the walk to (1, 0): no backlog, the random delay applies
    // The duration read here is the walk alone; the 0.5 s delay before it is not counted.
    EXPECT_FLOAT_EQ(pet->MoveTween().Duration(false), 1.0f);
    // Three quick moves while it walks: the queue grows behind it.
    pet->AddTargetPos(To(3, 0));
    pet->AddTargetPos(To(4, 0));
    pet->AddTargetPos(To(5, 0));
    // The first walk ends (0.5 s delay and 1 s); the next one leaves two more cells waiting behind it.
    world.StepSeconds(1.6);
    // The walk to (2, 0) leaves cells 3, 4 and 5 queued. One of them is the normal lag and two are
    // backlog, so the 1 s walk is shortened twice: 0.8 * 0.8 = 0.64 s. With no delay it began at
    // about 1.5 s and is still running at 1.6 s.
    EXPECT_NEAR(pet->MoveTween().Duration(false), 0.8f * 0.8f, 1e-5f);
    world.StepSeconds(0.7);
    // At 2.3 s the walk to (3, 0) is running, with cells 4 and 5 behind it. That is a backlog of
    // one, so the factor 0.8 applies once.
    EXPECT_NEAR(pet->MoveTween().Duration(false), 0.8f, 1e-5f);
}

TEST(PlayerFollower, ItTurnsOnlyForMovesOfMoreThanATenthSideways) {
    Engine::Testing::HeadlessWorld world;
    PlayerFollower* pet = MakePet(0);
    pet->Initialize({3, 0});
    world.StepSeconds(0.5);
    // Calling `UpdateTween` directly starts the walk without the queue, so one call is enough to
    // see the turn. The pauses between the calls let a 0.1 s walk end, because the facing depends
    // on where the pet stands when the next one starts.
    pet->UpdateTween({{2, 0}, 0.1f, ::Tween::Ease::Linear});
    EXPECT_EQ(pet->currDir, Brasko::Data::Direction::Left);
    world.StepSeconds(0.5);
    pet->UpdateTween({{2, 1}, 0.1f, ::Tween::Ease::Linear});
    EXPECT_EQ(pet->currDir, Brasko::Data::Direction::Left) << "straight up keeps the facing";
    world.StepSeconds(0.5);
    pet->UpdateTween({{3, 1}, 0.1f, ::Tween::Ease::Linear});
    EXPECT_EQ(pet->currDir, Brasko::Data::Direction::Right);
}

TEST(PlayerFollower, AReturnBroadcastStopsThePetAndEmptiesItsQueue) {
    Engine::Testing::HeadlessWorld world;
    PlayerFollower* pet = MakePet(1);
    pet->Initialize({0, 0});
    world.StepSeconds(0.5);
    for (int x = 1; x <= 3; ++x)
        pet->AddTargetPos(To(x, 0));
    // With a delay of 1 the third cell starts the walk. This guards the checks below, which would
    // also hold for a pet that had never moved.
    ASSERT_TRUE(pet->MoveTween().IsPlaying());
    pet->OnAnimation(EntityAnimType::FailureReturn);
    EXPECT_EQ(pet->QueuedCount(), 0u);
    EXPECT_FALSE(pet->MoveTween().IsPlaying());
}

TEST(PlayerFollowerBrain, TwoFramesAfterInitialiseEveryLivePetStandsAtTheCell) {
    Engine::Testing::HeadlessWorld world;
    auto* brain = Engine::GameObject::Create("Brain")->AddComponent<PlayerFollowerBrain>();
    PlayerFollower* kept = MakePet(0, "Kept");
    PlayerFollower* gone = MakePet(0, "Gone");
    // The pets are gathered some frames after this call, so the one destroyed on the next line
    // must drop out of the list instead of being initialised.
    brain->Initialize({4, 2});
    Engine::Destroy(gone->GetGameObject()); // destroyed while the initialise waits
    world.StepFrames(3);
    ASSERT_EQ(brain->playerFollowers.size(), 1u);
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(At(kept).x, 4.0f);
    EXPECT_FLOAT_EQ(At(kept).y, 2.0f);
    // The streamed `front()` is evaluated only when the check fails, that is, when there is an
    // error to show.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
    brain->AddTargetPos({{5, 2}, 0.2f, ::Tween::Ease::Linear});
    // With a delay of 0 the first cell just waits, so it can still be counted in the queue.
    EXPECT_EQ(kept->QueuedCount(), 1u) << "the brain hands each cell on";
}

TEST(PlayerFollowerBrain, ADestroyedBrainInitialisesNothing) {
    Engine::Testing::HeadlessWorld world;
    auto* brain = Engine::GameObject::Create("Brain")->AddComponent<PlayerFollowerBrain>();
    PlayerFollower* pet = MakePet(0);
    // A position away from (1, 1) shows whether the waiting initialise still ran after its brain
    // was destroyed.
    pet->GetTransform()->SetPosition({7, 7, 0});
    brain->Initialize({1, 1});
    Engine::Destroy(brain->GetGameObject());
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(At(pet).x, 7.0f);
}

std::vector<PlayerFollower*> Pets() {
    return Engine::FindObjectsOfType<PlayerFollower>(true);
}

TEST(PetsInTheLevel, OnlyPlacedPetsComeAndTheyTrailTheCatAndReturnWithUndo) {
    struct Case {
        const char* name;
        FurnitureState bird;
        std::size_t pets;
    } const cases[] = {{"nothing placed", FurnitureState::NotPlaced, 0},
                       {"the bird placed", FurnitureState::Placed, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleRun r;
        r.MakeLevel(Board({"# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #",
                           "_P _ _ _ _ _ _ _ _ _G"}),
                    30);
        r.w.StartSaves([&] {
            r.w.level->levelTable = r.w.Table({r.levels.begin(), r.levels.end()});
            r.w.level->levelDataFirst = r.levels.front();
        });
        // The furniture has to be set after the saves start and before the scene loads, so that
        // the scene finds it when it decides which pets appear.
        r.w.house->data.furnitureDict.Set("Furniture.Pet_Bird.Name", c.bird);
        ASSERT_NE(r.w.world.LoadSceneNow("Puzzle", Engine::LoadSceneMode::Additive), nullptr);
        r.w.world.StepFrames(1);
        r.controller = Engine::FindObjectOfType<PlaybackHandler>();
        ASSERT_TRUE(r.WaitUnlocked());
        r.w.world.StepFrames(3);
        ASSERT_EQ(Pets().size(), c.pets);
        if (c.pets == 0)
            continue;
        PlayerFollower* pet = Pets().front();
        r.Settle();
        EXPECT_NEAR(At(pet).x, 0.0f, 0.2f) << "the pet starts at the cat's cell";
        ASSERT_TRUE(r.Moves("RRR"));
        r.Settle();
        // The cat stands at x = 3 after three moves. The second move sent the pet to 1 and the
        // third sent it to 2.
        EXPECT_NEAR(At(pet).x, 2.0f, 0.2f) << "one cell behind the cat";
        r.controller->OnClickUndo();
        r.Settle();
        // Undo takes the cat from 3 back to 2. The pet gives up its lag and joins it on that cell,
        // so the expected number stays 2 although the cat has moved.
        EXPECT_NEAR(At(pet).x, 2.0f, 0.2f) << "back at the cat's restored cell";
        r.controller->OnClickReset();
        r.Settle();
        EXPECT_NEAR(At(pet).x, 0.0f, 0.2f);
    }
}

} // namespace
