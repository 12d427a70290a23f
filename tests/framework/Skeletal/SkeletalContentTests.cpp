/*
 * Loads a figure from scene data written as JSON and checks that its skeleton, player and effect
 * work together as they do when built in code. The first test also copies the loaded figure and
 * lets both run to their end; the second puts a wrong value into the data and expects the load to
 * fail with an error that names the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "SkeletalFixture.h"
#include "framework/Runtime/Skeletal/SimpleSkeletalAnimPlayer.h"
#include "framework/Runtime/Skeletal/SkeletalSimpleEffect.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Scene.h"

namespace Brasko::Skeletal {
namespace {

// A figure as scene data places it: the skeleton, a player on the same object, an effect pointing at it.
std::string FigureScene(const std::string& skeletonPath, const std::string& extra = "") {
    // The extra text goes inside the skeleton component's object, after its last field, so it must
    // begin with a comma to keep the JSON valid.
    return R"({"objects": [{"name": "Figure", "components": [
        {"$type": "SkeletonComponent", "skeletonData": {"asset": ")" +
           skeletonPath + R"("}, "startingAnimation": "idle", "sortingOrder": 3)" + extra + R"(},
        {"$type": "SimpleSkeletalAnimPlayer", "trackId": 1, "animName": "wave", "offsetRange": [0.5, 0.5]},
        {"$type": "SkeletalSimpleEffect", "skeletonAnim": {"ref": "Figure", "component": "SkeletonComponent"},
         "endMode": 1}]}]})";
}

TEST(SkeletalContent, FiguresLoadFromSceneDataAndCopy) {
    Engine::Testing::HeadlessWorld world;
    const auto* data = ::Skeletal::Testing::LoadExample();
    Engine::Scene* scene = world.LoadSceneJson(FigureScene(data->Path()), "Figures");
    // The message is evaluated only when the assertion fails, so front() is not called on an empty
    // list after a good load.
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    auto* figure = scene->GetRootGameObjects()[0];
    auto* anim = figure->GetComponent<::Skeletal::SkeletonComponent>();
    EXPECT_EQ(anim->SortingOrder(), 3);
    auto& state = *anim->GetAnimationState();
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
    // The player's empty entry is current and wave waits behind it, to start half way through; 0.5
    // s is half of its length.
    EXPECT_FLOAT_EQ(state.GetCurrent(1)->Next()->TrackTime(), 0.5f);

    auto* copy = Engine::Instantiate(figure);
    auto* copied = copy->GetComponent<::Skeletal::SkeletonComponent>();
    EXPECT_NE(copied->GetAnimationState(), &state) << "a copy plays on its own state";
    EXPECT_EQ(copied->GetAnimationState()->GetCurrent(0)->AnimationName(), "idle");
    world.StepSeconds(1.1); // wave completes on both: each effect disables its own object only
    EXPECT_FALSE(figure->ActiveSelf());
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(world.Errors().empty());
}

TEST(SkeletalContent, AWrongFieldNamesTheComponentField) {
    Engine::Testing::HeadlessWorld world;
    const auto* data = ::Skeletal::Testing::LoadExample();
    // The field gets a string where a flag belongs; the whole scene is refused, not just the one
    // component.
    EXPECT_EQ(world.LoadSceneJson(FigureScene(data->Path(), R"(, "startingLoop": "yes")"), "Broken"),
              nullptr);
    ASSERT_FALSE(world.Errors().empty());
    EXPECT_NE(world.Errors().front().find("SkeletonComponent.startingLoop"), std::string::npos)
        << world.Errors().front();
}

} // namespace
} // namespace Brasko::Skeletal
