/*
 * Checks the helpers built around SkeletonComponent: bones tied to game objects, colour tweens,
 * listeners that change the skeleton, and animation reference assets. The fixture builds a
 * headless world, loads the example data and places a figure at x = 10. Each fixture test then
 * changes the figure or a bone, steps the world so that the change takes effect, and compares
 * positions, colours or event counts.
 */
#include <gtest/gtest.h>

#include "SkeletalTestData.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/SkeletalTweens.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/UtilityBone.h"
#include "support/HeadlessWorld.h"

namespace Skeletal {
namespace {

struct HelperTest : ::testing::Test {
    Engine::Testing::HeadlessWorld world;
    const SkeletonData* data = Testing::LoadExample();
    // Members are initialised in declaration order, so the world and the data exist before this
    // lambda uses them. The offset of 10 makes a mix-up of skeleton space and world space show in
    // the x values.
    SkeletonComponent* figure = [this] {
        auto* s = Engine::GameObject::Create("Figure")->AddComponent<SkeletonComponent>();
        s->SetSkeletonData(data);
        s->GetTransform()->SetPosition({10, 0, 0});
        return s;
    }();
    // The fields are filled after AddComponent returns, so a test must step a frame before it can
    // expect the bone to act on them.
    UtilityBone* AddBone(UtilityBone::Mode mode, const char* name = "head") {
        auto* b = Engine::GameObject::Create("Bone")->AddComponent<UtilityBone>();
        b->skeleton = figure;
        b->boneName = name;
        b->mode = mode;
        return b;
    }
};

TEST_F(HelperTest, FollowingBoneTracksTheAnimatedBone) {
    auto* follower = AddBone(UtilityBone::Mode::Follow);
    figure->GetAnimationState()->SetAnimation(0, "turn", true); // body turned 90: head at (0, 2)
    world.StepFrames(1);
    // The figure's offset is added to the head's skeleton position: (0, 2) becomes (10, 2).
    Engine::Vector3 p = follower->GetTransform()->Position();
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
}

TEST_F(HelperTest, OverrideAlphaPullsTheBoneTowardsTheObject) {
    auto* bone = AddBone(UtilityBone::Mode::Override, "body");
    bone->GetTransform()->SetPosition({12, 1, 0}); // skeleton space (2, 1); the body's setup is (0, 1)
    // The body's x is blended from its setup 0 towards 2, so alpha 0.5 gives 1. The head sits one
    // unit further right, which puts it at 10 + 1 + 1 = 12 in the world.
    for (auto [alpha, x] : {std::pair{0.0f, 0.0f}, std::pair{0.5f, 1.0f}, std::pair{1.0f, 2.0f}}) {
        bone->SetOverrideAlpha(alpha);
        world.StepFrames(1);
        EXPECT_NEAR(figure->GetSkeleton()->FindBone("body")->worldX, x, 1e-4f) << "alpha " << alpha;
        EXPECT_NEAR(figure->BoneWorldPosition("head").x, 10.0f + x + 1.0f, 1e-4f) << "children follow";
    }
}

TEST_F(HelperTest, ColourAndAlphaTweenAndStopWithTheirSkeleton) {
    Tween::Tint(figure, Engine::Color::Red(), 0.25f);
    Tween::Fade(figure, 0.0f, 0.5f);
    // Runs past both durations, 0.25 and 0.5 seconds, so the end values can be compared exactly.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(figure->GetColor().g, 0.0f);
    EXPECT_FLOAT_EQ(figure->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(figure->GetSkeleton()->GetColor().a, 0.0f);
    // This fade is still running when its target is destroyed. Stepping beyond its end must log no
    // error.
    Tween::Fade(figure, 1.0f, 0.5f);
    Engine::DestroyImmediate(figure->GetGameObject());
    world.StepSeconds(0.6);
    EXPECT_TRUE(world.Errors().empty());
    EXPECT_FALSE(Tween::Fade(nullptr, 1.0f, 1.0f).IsActive());
}

TEST_F(HelperTest, ListenerThatReplacesTheSkeletonDataMidNotificationIsSafe) {
    const SkeletonData* other = Testing::LoadExample();
    int completes = 0, starts = 0;
    auto onComplete = figure->GetAnimationState()->AddCompleteListener(*figure, [&](TrackEntry&) {
        ++completes;
        // Runs for each of the two completions, so the data is set twice. The last state has no
        // animation on track 0, hence the null entry at the end.
        figure->SetSkeletonData(other); // drops the state that is delivering this notification
    });
    auto onStart = figure->GetAnimationState()->AddStartListener(*figure, [&](TrackEntry&) { ++starts; });
    figure->GetAnimationState()->SetAnimation(0, "wave", true);
    figure->GetAnimationState()->SetAnimation(1, "idle", true);
    world.StepSeconds(1.1);
    EXPECT_EQ(completes, 2) << "both tracks completed in that frame: the old state delivers both, once";
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(figure->GetSkeletonData(), other);
    EXPECT_EQ(figure->GetAnimationState()->GetCurrent(0), nullptr);
}

TEST(AnimationReferenceAsset, ResolvesOrNamesTheField) {
    Engine::Testing::HeadlessWorld world;
    const SkeletonData* data = Testing::LoadExample();
    auto* ok = dynamic_cast<AnimationReferenceAsset*>(Engine::Assets::AddFromJson(
        "SkeletalTest/refIdle", R"({"$type": "AnimationReferenceAsset", "skeletonDataAsset": {"asset": ")" +
                                    data->Path() + R"("}, "animationName": "idle"})"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetAnimation(), data->FindAnimation("idle"));
    // A bad name must fail while the asset loads, not at first use, and the error must carry both
    // the field and the missing name.
    try {
        Engine::Assets::AddFromJson(
            "SkeletalTest/refFly",
            R"({"$type": "AnimationReferenceAsset", "skeletonDataAsset": {"asset": ")" + data->Path() +
                R"("}, "animationName": "fly"})");
        FAIL() << "an unknown animation loaded";
    } catch (const Engine::ContentError& e) {
        EXPECT_EQ(e.Field(), "animationName");
        EXPECT_NE(e.Problem().find("no animation named \"fly\""), std::string::npos);
    }
}

} // namespace
} // namespace Skeletal
