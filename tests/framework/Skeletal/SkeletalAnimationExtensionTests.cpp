/*
 * Checks the helpers that set or queue an animation only if the track is not already playing it,
 * and the small group records that carry a method, a track, an animation, a loop flag and a delay
 * and apply themselves to a state. The tests act directly on the animation state of an awake
 * figure and inspect the returned entry, the track's current entry and its Next. No frames are
 * stepped, so what they see is the immediate effect of each call.
 */
#include <gtest/gtest.h>

#include <optional>

#include "SkeletalFixture.h"
#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimationGroup.h"
#include "framework/Runtime/Skeletal/Architecture/SkeletalAnimationRefGroup.h"
#include "framework/Runtime/Skeletal/Extensions/SkeletalAnimationExtension.h"

namespace Brasko::Skeletal {
namespace {

using Extensions::SkeletalAnimationExtension;

struct ExtensionTest : ::testing::Test, Testing::SkeletalFixture {
    ExtensionTest() {
        Wake();
        // Differs from every mix duration passed in the tests, so an entry that kept the default
        // can be told from one that was given a value.
        State().SetDefaultMix(0.2f);
    }
};

TEST_F(ExtensionTest, SetWithoutDuplicationLeavesTheRunningEntryUntouched) {
    auto running = State().SetAnimation(0, "idle", true);
    // Values unlike those passed below: had the call touched the entry, the mix would become 0.1,
    // the delay 0 and the loop flag false.
    running->SetMixDuration(0.4f, 0.3f);
    auto got =
        SkeletalAnimationExtension::SetAnimationWithoutDuplication(State(), 0, "idle", false, 0.1f, 0.0f);
    EXPECT_EQ(got, running);
    EXPECT_FLOAT_EQ(got->MixDuration(), 0.4f);
    EXPECT_FLOAT_EQ(got->Delay(), 0.3f);
    EXPECT_TRUE(got->Loop());
}

struct SetCase {
    const char* what;
    std::optional<float> mix, delay;
    float expectedMix, expectedDelay;
};

class SetWithoutDuplication : public ExtensionTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetWithoutDuplication, OtherNameSetsAndTakesBothOptionalsTogether) {
    const SetCase& c = GetParam();
    State().SetAnimation(0, "idle", true);
    auto entry =
        SkeletalAnimationExtension::SetAnimationWithoutDuplication(State(), 0, "wave", false, c.mix, c.delay);
    ASSERT_EQ(State().GetCurrent(0), entry);
    EXPECT_EQ(entry->AnimationName(), "wave");
    EXPECT_FLOAT_EQ(entry->MixDuration(), c.expectedMix);
    EXPECT_FLOAT_EQ(entry->Delay(), c.expectedDelay);
}

// With neither value given the entry keeps the default mix of 0.2. As soon as one is given both
// are written, and the absent one counts as 0: a delay of 0.5 alone therefore turns the mix into
// 0, not 0.2.
INSTANTIATE_TEST_SUITE_P(SkeletalAnimationExtension, SetWithoutDuplication,
                         ::testing::Values(SetCase{"neither", {}, {}, 0.2f, 0.0f},
                                           SetCase{"mix only", 0.1f, {}, 0.1f, 0.0f},
                                           SetCase{"delay only", {}, 0.5f, 0.0f, 0.5f},
                                           SetCase{"both", 0.1f, 0.5f, 0.1f, 0.5f}));

TEST_F(ExtensionTest, AddWithoutDuplicationQueuesUnlessPlaying) {
    auto first = SkeletalAnimationExtension::AddAnimationWithoutDuplication(State(), 2, "wave", true, 0.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(State().GetCurrent(2), first) << "an empty track takes it at once";
    // The same name returns the playing entry and queues nothing, so the 0.5 s delay passed here
    // is dropped.
    EXPECT_EQ(SkeletalAnimationExtension::AddAnimationWithoutDuplication(State(), 2, "wave", true, 0.5f),
              first);
    EXPECT_EQ(first->Next(), nullptr);
    auto queued = SkeletalAnimationExtension::AddAnimationWithoutDuplication(State(), 2, "idle", false, 0.5f);
    EXPECT_EQ(first->Next(), queued);
    EXPECT_FLOAT_EQ(queued->Delay(), 0.5f);
}

TEST_F(ExtensionTest, GroupsSetOrQueueByMethod) {
    using Architecture::SkeletalAnimMethod;
    Architecture::SkeletalAnimationGroup set{SkeletalAnimMethod::Set, 0, "idle", true, 0.0f};
    Architecture::SkeletalAnimationGroup add{SkeletalAnimMethod::Add, 0, "wave", false, 0.25f};
    Architecture::SkeletalAnimationGroup clear{SkeletalAnimMethod::Clear, 0, "turn", false, 0.0f};
    auto e1 = set.Play(State());
    auto e2 = add.Play(State());
    EXPECT_EQ(State().GetCurrent(0), e1);
    EXPECT_EQ(e1->Next(), e2);
    EXPECT_FLOAT_EQ(e2->Delay(), 0.25f);
    auto e3 = clear.Play(State());
    EXPECT_EQ(State().GetCurrent(0), e3) << "Clear sets, replacing what the track plays";
    // The wave queued behind the replaced entry does not carry over to the new one.
    EXPECT_EQ(e3->Next(), nullptr);

    ::Skeletal::AnimationReferenceAsset ref;
    // The reference gets its animation by name from the skeleton data, and has to be bound before
    // the groups below use it.
    ASSERT_TRUE(ref.Bind(*data, "pose"));
    Architecture::SkeletalAnimationRefGroup refAdd{SkeletalAnimMethod::Add, 1, &ref, true, 0.0f};
    Architecture::SkeletalAnimationRefGroup refSet{SkeletalAnimMethod::Set, 1, &ref, false, 0.0f};
    EXPECT_EQ(refAdd.SetOrAdd(State())->AnimationName(), "pose");
    auto setByRef = refSet.SetOrAdd(State());
    EXPECT_EQ(setByRef, State().GetCurrent(1));
    // A group without a reference has nothing to play and returns null instead of an entry.
    Architecture::SkeletalAnimationRefGroup none{};
    EXPECT_EQ(none.SetOrAdd(State()), nullptr);
}

} // namespace
} // namespace Brasko::Skeletal
