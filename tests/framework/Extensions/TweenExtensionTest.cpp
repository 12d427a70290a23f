/*
 * Checks shake tweens that are built from a preset and run in a headless world. The fixture fills
 * one preset, tests adjust it before creating the shake, then step frames and read the transform
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Runtime/Data/ShakeTweenConfig.h"
#include "framework/Runtime/Extensions/TweenExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenCore.h"
#include "support/HeadlessWorld.h"

using Brasko::Data::ShakeTweenConfig;
using Brasko::Extensions::TweenExtension;
using Engine::Vector3;

namespace {

struct ShakeFixture : ::testing::Test {
    Engine::Testing::HeadlessWorld world;
    // Members are initialised in declaration order, so the world above already exists when this
    // object is created.
    Engine::Transform* transform = Engine::GameObject::Create("Shaken")->GetTransform();
    ShakeTweenConfig preset;

    void SetUp() override {
        preset.duration = 0.5f;
        preset.delay = 0.25f;
        preset.strength = Vector3{4, 4, 0};
        preset.vibrato = 20;
        // A distinctive ease, so that the scale test can tell that the shake does not take it
        // over.
        preset.ease = ::Tween::Ease::InBounce;
        preset.fadeOut = false;
    }
};

} // namespace

TEST_F(ShakeFixture, ScaleShakeUsesThePresetAfterItsDelayWithoutItsEase) {
    ::Tween::Tween shake = TweenExtension::ShakeScale(transform, &preset);
    ASSERT_TRUE(shake.IsActive());
    EXPECT_EQ(shake.Delay(), 0.25f);
    EXPECT_FLOAT_EQ(shake.Duration(), 0.5f);
    EXPECT_NE(shake.Live()->ease, ::Tween::Ease::InBounce);
    EXPECT_EQ(shake.Live()->link, nullptr); // not tied to the object's lifetime

    world.StepSeconds(0.2);
    EXPECT_EQ(transform->LocalScale(), Vector3::One()); // still waiting out the delay
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        world.StepFrames(1);
        const Vector3 s = transform->LocalScale();
        moved = moved || s != Vector3::One();
        // The offset per axis is bounded by the strength of 4, with a small margin for float
        // rounding. The z strength is 0, so z must stay exactly 1.
        EXPECT_LE(std::fabs(s.x - 1.0f), 4.0f + 1e-4f);
        EXPECT_EQ(s.z, 1.0f);
    }
    EXPECT_TRUE(moved);
    world.StepSeconds(1.0);
    // The shake has run out by now and must leave the scale exactly where it began.
    EXPECT_EQ(transform->LocalScale(), Vector3::One());
}

TEST_F(ShakeFixture, PositionShakeHonoursSnapping) {
    transform->SetPosition({10, 20, 0});
    preset.delay = 0.0f;
    preset.snapping = true;
    ::Tween::Tween shake = TweenExtension::ShakePosition(transform, &preset);
    ASSERT_TRUE(shake.IsActive());
    for (int i = 0; i < 16; ++i) {
        world.StepFrames(1);
        const Vector3 p = transform->Position();
        // The start position is whole and snapping keeps the moved one whole, so exact comparison
        // is right here.
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    world.StepSeconds(1.0);
    EXPECT_EQ(transform->Position(), (Vector3{10, 20, 0}));
}

// A null transform or preset yields an inactive tween that callers can test with IsActive.
TEST_F(ShakeFixture, MissingTransformOrPresetGivesNoTween) {
    EXPECT_FALSE(TweenExtension::ShakeScale(nullptr, &preset).IsActive());
    EXPECT_FALSE(TweenExtension::ShakePosition(transform, nullptr).IsActive());
}
