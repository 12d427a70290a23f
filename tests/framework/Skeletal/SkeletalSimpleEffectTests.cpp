/*
 * Checks that a SkeletalSimpleEffect loops on, switches its object off or destroys it when an
 * animation completes, and that tweens on a skeleton's state, a track entry and a utility bone
 * land on their end values. The tests start an animation or tween, step a simulated world by fixed
 * times and read the objects back between steps. Wake has to come before State() is used. Where a
 * target is destroyed in mid-run, the proof is that the world's error list stays empty.
 */
#include <gtest/gtest.h>

#include "SkeletalFixture.h"
#include "framework/Runtime/Skeletal/Extensions/TweenSkeletalAnimationExtension.h"
#include "framework/Runtime/Skeletal/SkeletalSimpleEffect.h"
#include "platform/engine/Destroy.h"
#include "platform/skeletal/UtilityBone.h"

namespace Brasko::Skeletal {
namespace {

using Mode = SkeletalSimpleEffect::EndMode;

struct EffectCase {
    const char* what;
    Mode mode;
    // Track the animation plays on. The case with track 3 shows that the effect is not tied to
    // track 0.
    int track;
    bool activeAfter;
    // When false the object itself is gone, so activeAfter is not checked for that case.
    bool aliveAfter;
};

class SkeletalSimpleEffectEnd : public ::testing::TestWithParam<EffectCase>,
                                public Testing::SkeletalFixture {};

TEST_P(SkeletalSimpleEffectEnd, ActsAtTheFirstCompletionOfAnyTrack) {
    const EffectCase& c = GetParam();
    auto* effect = figure->AddComponent<SkeletalSimpleEffect>();
    effect->skeletonAnim = anim;
    effect->endMode = c.mode;
    Wake();
    State().SetAnimation(c.track, "wave", true);
    // Turns false once the object is destroyed, so the raw figure pointer is read after the second
    // step only if ref still holds.
    Engine::Ref<Engine::GameObject> ref(figure);
    // The looping wave completes about once a second: 0.5 s lies before the first completion, and
    // 1.25 s in all lies after it but before the second.
    world.StepSeconds(0.5);
    EXPECT_TRUE(figure->ActiveSelf()) << "not before the completion";
    world.StepSeconds(0.75);
    EXPECT_EQ(static_cast<bool>(ref), c.aliveAfter);
    if (ref) {
        EXPECT_EQ(figure->ActiveSelf(), c.activeAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(SkeletalSimpleEffect, SkeletalSimpleEffectEnd,
                         ::testing::Values(EffectCase{"Loop", Mode::Loop, 0, true, true},
                                           EffectCase{"Disable", Mode::Disable, 0, false, true},
                                           EffectCase{"DisableOnAnotherTrack", Mode::Disable, 3, false, true},
                                           EffectCase{"Destroy", Mode::Destroy, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SkeletalSimpleEffect, ADestroyedEffectIsNeverCalledByTheSkeletonThatOutlivesIt) {
    Testing::SkeletalFixture f;
    f.Wake();
    for (Mode mode : {Mode::Disable, Mode::Destroy}) {
        auto* holder = Engine::GameObject::Create("Effect");
        // Kept off while the fields are set, so that the component wakes with its skeleton and end
        // mode in place.
        holder->SetActive(false);
        auto* effect = holder->AddComponent<SkeletalSimpleEffect>();
        effect->skeletonAnim = f.anim;
        effect->endMode = mode;
        holder->SetActive(true); // wakes and subscribes, and never unsubscribes by hand
        Engine::Destroy(holder);
    }
    f.world.StepFrames(1); // both effects are gone at the end of this frame
    f.State().SetAnimation(0, "wave", true);
    f.world.StepSeconds(3.0); // three completions reach the state: none may reach a gone effect
    EXPECT_TRUE(f.figure->ActiveSelf());
    EXPECT_TRUE(f.world.Errors().empty());
}

struct TweenTest : ::testing::Test, Testing::SkeletalFixture {
    // Waking in the constructor lets each test body use State() from its first line.
    TweenTest() { Wake(); }
};

TEST_F(TweenTest, EachTweenReachesItsEndValue) {
    using T = Extensions::TweenSkeletalAnimationExtension;
    auto entry = State().SetAnimation(0, "idle", true);
    auto* boneObject = Engine::GameObject::Create("Bone");
    auto* bone = boneObject->AddComponent<::Skeletal::UtilityBone>();
    bone->overrideAlpha = 0.0f;
    T::TweenTimeScale(State(), 0.25f, 0.5f);
    T::TweenTimeScale(entry, 2.0f, 0.5f);
    T::TweenAlpha(entry, 0.5f, 0.5f);
    T::TweenTrackTime(entry, 0.75f, 0.5f);
    T::TweenOverrideAlpha(*bone, 1.0f, 0.5f);
    world.StepSeconds(0.25);
    EXPECT_GT(State().TimeScale(), 0.25f) << "still on its way";
    world.StepSeconds(0.25 + 2.0 / 64.0); // just past the end
    EXPECT_FLOAT_EQ(State().TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(entry->TimeScale(), 2.0f);
    EXPECT_FLOAT_EQ(entry->Alpha(), 0.5f);
    // The state now runs at 0.25 and the entry at 2, so two frames past the end move the track by
    // about 2/64 * 0.5 = 0.016 s, within the tolerance.
    EXPECT_NEAR(entry->TrackTime(), 0.75f, 0.02f) << "then it plays on from there";
    EXPECT_FLOAT_EQ(bone->OverrideAlpha(), 1.0f);
}

TEST_F(TweenTest, TweensOfGoneTargetsChangeNothing) {
    using T = Extensions::TweenSkeletalAnimationExtension;
    auto* boneObject = Engine::GameObject::Create("Bone");
    auto* bone = boneObject->AddComponent<::Skeletal::UtilityBone>();
    T::TweenOverrideAlpha(*bone, 0.0f, 0.5f);
    T::TweenTimeScale(State(), 0.0f, 0.5f);
    {
        auto entry = State().SetAnimation(0, "idle", true);
        T::TweenAlpha(entry, 0.0f, 0.5f);
        // The track is cleared and the entry handle leaves scope while its alpha tween still has
        // the full half second to run.
        State().ClearTrack(0);
    }
    Engine::DestroyImmediate(boneObject);
    Engine::DestroyImmediate(figure); // the state goes with its component
    // Twice the tweens' length, so their whole span passes with the targets gone.
    world.StepSeconds(1.0);
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
} // namespace Brasko::Skeletal
