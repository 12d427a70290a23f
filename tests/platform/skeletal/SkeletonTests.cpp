/*
 * Checks the skeleton's pose without a world or a renderer: bone transforms down the parent chain,
 * the setup pose of the slots, and the way skins choose attachments. Each test builds its own
 * Skeleton over the example data, so changes to bones or slots stay inside that test.
 */
#include <gtest/gtest.h>

#include "SkeletalTestData.h"
#include "platform/skeletal/Skeleton.h"

namespace Skeletal {
namespace {

struct PoseCase {
    const char* what;
    float bodyRotation, bodyScaleX;
    bool flip;
    Engine::Vector2 head;    // the head bone's origin
    Engine::Vector2 headTip; // the head's (1, 0), through its 90 degree turn and double scale
};

class BoneWorldTransform : public ::testing::TestWithParam<PoseCase> {};

// The body sits at (0, 1) and the head one unit along the body's x axis. Turning the body by 90
// degrees moves the head to (0, 2). The head's own 90 degrees then add up to 180, so its tip lies
// two units to the left, at (-2, 2).
TEST_P(BoneWorldTransform, FollowsTheParentChain) {
    const PoseCase& c = GetParam();
    Skeleton skeleton(*Testing::LoadExample());
    skeleton.FindBone("body")->rotation = c.bodyRotation;
    skeleton.FindBone("body")->scaleX = c.bodyScaleX;
    skeleton.SetFlipX(c.flip);
    // World values come from the local ones only here, so it has to follow the edits to rotation,
    // scale and flip.
    skeleton.UpdateWorldTransform();
    const Bone& head = *skeleton.FindBone("head");
    EXPECT_NEAR(head.WorldPosition().x, c.head.x, 1e-5f);
    EXPECT_NEAR(head.WorldPosition().y, c.head.y, 1e-5f);
    Engine::Vector2 tip = head.LocalToWorld({1.0f, 0.0f});
    EXPECT_NEAR(tip.x, c.headTip.x, 1e-5f);
    EXPECT_NEAR(tip.y, c.headTip.y, 1e-5f);
}

// Stretching the body along x moves the head from 1 to 2 but leaves its tip two units above it,
// because the turned head points along the body's unscaled y axis.
INSTANTIATE_TEST_SUITE_P(Skeleton, BoneWorldTransform,
                         ::testing::Values(PoseCase{"setup", 0, 1, false, {1, 1}, {1, 3}},
                                           PoseCase{"body turned", 90, 1, false, {0, 2}, {-2, 2}},
                                           PoseCase{"body stretched", 0, 2, false, {2, 1}, {2, 3}},
                                           PoseCase{"mirrored", 0, 1, true, {-1, 1}, {-1, 3}},
                                           PoseCase{"mirrored and turned", 90, 1, true, {0, 2}, {2, 2}}));

TEST(Skeleton, SetupPoseResolvesAttachmentsAndColours) {
    Skeleton skeleton(*Testing::LoadExample());
    const auto& slots = skeleton.Slots();
    ASSERT_NE(slots[2].attachment, nullptr);
    EXPECT_EQ(slots[2].attachment->name, "head");
    EXPECT_NEAR(slots[2].color.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1, 2}));
}

TEST(Skeleton, SkinSwapsItsOwnAttachmentsAndKeepsTheDefaultOnes) {
    const SkeletonData& data = *Testing::LoadExample();
    Skeleton skeleton(data);
    // Attachments are compared by address, so these pointers show whether a slot holds the very
    // same picture later on.
    const RegionAttachment* plainHead = skeleton.Slots()[2].attachment;
    const RegionAttachment* body = skeleton.Slots()[1].attachment;

    ASSERT_TRUE(skeleton.SetSkin("hat"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.Slots()[2].attachment, data.FindSkin("hat")->Find(2, "head"));
    EXPECT_NE(skeleton.Slots()[2].attachment, plainHead);
    EXPECT_EQ(skeleton.Slots()[1].attachment, body) << "the default skin fills what the skin lacks";
    EXPECT_TRUE(skeleton.SetAttachment("head", "sleepy")) << "default pictures stay reachable";

    // A failed change keeps the current skin, here still "hat".
    EXPECT_FALSE(skeleton.SetSkin("cape"));
    EXPECT_EQ(skeleton.Skin(), data.FindSkin("hat"));
    ASSERT_TRUE(skeleton.SetSkin("default"));
    // The reset also replaces the "sleepy" picture set above, so the plain head is back.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.Slots()[2].attachment, plainHead);
}

} // namespace
} // namespace Skeletal
