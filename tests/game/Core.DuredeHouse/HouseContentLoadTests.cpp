/*
 * Builds small scenes from inline JSON in a headless world and checks that house components load
 * with their fields, asset links and object references resolved. The first test registers its
 * animations and states before the scene that names them. It then steps frames so the loaded cat
 * moves through its states, and at the end asks the loaded piece what it makes of that same cat.
 * The second test gives one field a value of the wrong kind and expects the load to fail with one
 * error that can be traced to its source.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO_Move.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "game/Scripts/Core.DuredeHouse/ScreenPicker/PickerHandle.h"
#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/nav/NavMeshAgent.h"
#include "support/HeadlessWorld.h"

using namespace Tovrin::Core::DuredeHouse;

namespace {

// The house's pieces as scene data writes them: states that name each other, a cat, a piece, a picker.
TEST(HouseContent, CatsStatesPiecesAndThePickerLoadFromSceneData) {
    Engine::Testing::HeadlessWorld world;
    Engine::Assets::AddFromJson("Test/House/Idle", R"({"$type": "AnimationReferenceAsset",
        "skeletonDataAsset": {"asset": "Figures/HouseCats/Nabi"}, "animationName": "idle"})");
    Engine::Assets::AddFromJson("Test/House/Walk", R"({"$type": "AnimationReferenceAsset",
        "skeletonDataAsset": {"asset": "Figures/HouseCats/Nabi"}, "animationName": "walk"})");
    // Added one by one, so the walk (which repeats itself) comes first.
    Engine::Assets::AddFromJson("Test/House/StateWalk", R"({"$type": "CatStateSO_Move",
        "animRef": {"asset": "Test/House/Walk"}, "loop": true, "moveSpeedRange": [1, 1], "acceleration": 4,
        "nextStates": []})");
    // Equal ends in durationRange fix the rest at half a second. The walk has probability 1 and
    // the rest's link to itself has 0, so the walk is the only outcome the test needs to wait for.
    // That second link also makes the asset name itself while it is still being added.
    Engine::Assets::AddFromJson("Test/House/StateRest", R"({"$type": "CatStateSO",
        "animRef": {"asset": "Test/House/Idle"}, "loop": true, "durationRange": [0.5, 0.5],
        "nextStates": [{"state": {"asset": "Test/House/StateWalk"}, "availableCatType": 3, "probability": 1},
                       {"state": {"asset": "Test/House/StateRest"}, "probability": 0}]})");
    // The cat's refs name children written further down in the same object, so they depend on the
    // whole scene having been read. The MoveBox scale of 8 by 4 is smaller than the 10 by 6 floor
    // outline, which leaves a margin around the walking range.
    ASSERT_TRUE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"name": "Floor", "components": [{"$type": "NavMeshFloor",
            "outlines": [[[-5, -3], [5, -3], [5, 3], [-5, 3]]]}]},
        {"name": "MoveBox", "transform": {"scale": [8, 1, 4]}},
        {"name": "Nabi", "transform": {"position": [0, 0, 0]},
         "components": [{"$type": "NavMeshAgent", "stoppingDistance": 0.1}, {"$type": "SortingGroup"},
                        {"$type": "CatBrain", "CatType": 1, "Animator": {"ref": "Nabi/Skeleton", "component": "SkeletonComponent"},
                         "Agent": {"ref": "Nabi", "component": "NavMeshAgent"}, "MoveRangeBox": {"ref": "MoveBox"},
                         "sortingGroup": {"ref": "Nabi", "component": "SortingGroup"},
                         "headPivot": {"ref": "Nabi/Head"}, "baseState": {"asset": "Test/House/StateRest"},
                         "flipTimer": {"TargetTime": 0.4}, "shadow": {"ref": "Nabi/Shadow"}}],
         "children": [{"name": "Skeleton", "components": [{"$type": "SkeletonComponent",
                                                                "skeletonData": {"asset": "Figures/HouseCats/Nabi"}}]},
                      {"name": "Head", "transform": {"position": [0, 0.4, 0]}},
                      {"name": "Shadow"}]},
        {"name": "Box", "transform": {"position": [3, 0, 0]},
         "components": [{"$type": "FurnitureBrain", "positiveCats": 1, "negativeCats": 64,
                         "positiveState": {"asset": "Test/House/StateRest"}, "animDurationRange": [2, 3],
                         "enterDir": 0, "exitDir": -1, "catPivots": [{"ref": "Box/Inside"}],
                         "catExitPivot": {"ref": "Box/Exit"}, "ArrowPivot": {"ref": "Box/Arrow"}}],
         "children": [{"name": "Inside"}, {"name": "Exit"}, {"name": "Arrow"}]},
        {"name": "Camera", "components": [{"$type": "Camera"}]},
        {"name": "Picker", "components": [{"$type": "PickerHandle", "cam": {"ref": "Camera", "component": "Camera"},
                                           "catMask": [8], "floorMask": [9], "furnitureMask": [10]}]}
    ]})"));
    // By the end of this one frame the cat must have entered its baseState, while the half-second
    // rest is still far from over.
    world.StepFrames(1);
    auto cats = Engine::FindObjectsOfType<CatFSM::CatBrain>();
    ASSERT_EQ(cats.size(), 1u);
    CatFSM::CatBrain* nabi = cats[0];
    const auto* rest = Engine::Assets::Load<CatFSM::State::CatStateSO>("Test/House/StateRest");
    const auto* walk = Engine::Assets::Load<CatFSM::State::CatStateSO>("Test/House/StateWalk");
    // The asset was asked for by its base type, so this cast shows that "$type" decided the class
    // that was built.
    ASSERT_NE(dynamic_cast<const CatFSM::State::CatStateSO_Move*>(walk), nullptr);
    // The 3 in the JSON is a set of cat bits. The cat's own CatType is 1, and 1 & 3 = 1, so the
    // link to the walk is open to it.
    EXPECT_EQ(rest->nextStates[0].availableCatType,
              CatFSM::Architecture::CatFlag::Nabi | CatFSM::Architecture::CatFlag::Daisy);
    // Compares addresses: the cat must point at the very asset that Load returns, not at an equal
    // copy.
    EXPECT_EQ(nabi->CurrentState(), rest);
    EXPECT_FLOAT_EQ(nabi->flipTimer.TargetTime, 0.4f);
    ASSERT_TRUE(world.StepUntil([&] { return nabi->CurrentState() == walk; }, 64));
    // Arrived, the walk starts again towards a new point.
    const Engine::Vector3 firstGoal = nabi->Agent()->Destination();
    // The walk has no next states, so the state pointer can't show a restart and a changed
    // destination has to. Corner to corner of an 8 by 4 range is about 9 units, or about 9 seconds
    // at speed 1, well within the 20 seconds allowed.
    ASSERT_TRUE(world.StepUntil(
        [&] { return Engine::Vector3::Distance(nabi->Agent()->Destination(), firstGoal) > 1e-3f; }, 64 * 20));
    EXPECT_EQ(nabi->CurrentState(), walk);

    auto* box = Engine::FindObjectOfType<Furniture::FurnitureBrain>();
    ASSERT_NE(box, nullptr);
    // The cat's bit 1 is in positiveCats (1) and not in negativeCats (64), hence Positive.
    EXPECT_EQ(box->EvaluateCat(nabi), CatFSM::Architecture::CatFeedback::Positive);
    EXPECT_EQ(box->enterDir, Brasko::Data::Direction::Left);
    EXPECT_TRUE(world.Errors().empty());
}

TEST(HouseContent, AWrongFieldOfACatNamesItsComponentField) {
    Engine::Testing::HeadlessWorld world;
    EXPECT_FALSE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"name": "Nabi", "components": [{"$type": "CatBrain", "tailSpecialTimeRange": "soon"}]}]})",
                                     "House"));
    auto errors = world.Errors();
    // The count is asserted before errors[0] is read, as an empty list would make that access
    // invalid. The two searches then need both the field and the object's name in that one
    // message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CatBrain.tailSpecialTimeRange"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Nabi"), std::string::npos) << errors[0];
}

} // namespace
