/*
 * Checks the component that plays one named animation on a skeleton, and its variant that replays
 * it at an interval. A play puts an empty entry on the track first and queues the named animation
 * behind it, so many checks look at the current entry for the empty one and at Next for the
 * animation. Players are added while the figure is inactive, set up, and then started by Wake;
 * ranges with equal ends make the random draws predictable.
 */
#include <gtest/gtest.h>

#include "SkeletalFixture.h"
#include "framework/Runtime/Skeletal/SimpleSkeletalAnimPlayer.h"
#include "framework/Runtime/Skeletal/SimpleSkeletalAnimPlayer_Random.h"
#include "platform/engine/Time.h"

namespace Brasko::Skeletal {
namespace {

struct PlayerTest : ::testing::Test, Testing::SkeletalFixture {
    template <class T = SimpleSkeletalAnimPlayer> T* AddPlayer(const char* name = "wave") {
        auto* p = figure->AddComponent<T>();
        p->animName = name;
        // Not the first track, so the tests also show that the player keeps to the track it is
        // given.
        p->trackId = 1;
        return p;
    }
};

TEST_F(PlayerTest, WithoutDelayOrOffsetPlaysFromTheStartAfterAnEmptyWithoutMix) {
    State().SetAnimation(1, "turn", true);
    // Recording begins after turn is set, so its start is not in the list and only the player's
    // own two entries are expected.
    RecordStarts();
    AddPlayer();
    Wake();
    auto empty = State().GetCurrent(1);
    ASSERT_TRUE(empty && empty->IsEmptyAnimation());
    EXPECT_FLOAT_EQ(empty->MixDuration(), 0.0f);
    ASSERT_TRUE(empty->Next());
    EXPECT_FLOAT_EQ(empty->Next()->TrackTime(), 0.0f);
    world.StepFrames(1);
    auto wave = State().GetCurrent(1);
    ASSERT_EQ(wave->AnimationName(), "wave");
    EXPECT_TRUE(wave->Loop());
    EXPECT_FLOAT_EQ(wave->TrackTime(), world.StepSize()) << "started at once, at its beginning";
    EXPECT_EQ(starts, (std::vector<std::string>{"1:<empty>", "1:wave"}));
}

TEST_F(PlayerTest, OffsetRangeStartsPartWayThrough) {
    auto* p = AddPlayer("pose"); // two seconds long
    // The offset is a fraction of the animation's length, not seconds: 0.5 of 2 s gives a track
    // time of 1.0.
    p->offsetRange = {0.5f, 0.5f};
    Wake();
    EXPECT_FLOAT_EQ(State().GetCurrent(1)->Next()->TrackTime(), 1.0f);
}

TEST_F(PlayerTest, DelayRangeHoldsTheStart) {
    auto* p = AddPlayer();
    p->delayRange = {0.5f, 0.5f};
    Wake();
    world.StepSeconds(0.25);
    EXPECT_TRUE(State().GetCurrent(1)->IsEmptyAnimation());
    // Goes one frame beyond the 0.5 s delay, so the change from the empty entry has surely
    // happened.
    world.StepSeconds(0.25 + 1.0 / 64.0);
    EXPECT_EQ(State().GetCurrent(1)->AnimationName(), "wave");
}

TEST_F(PlayerTest, PlayOnEnableOffWaitsForACall) {
    auto* p = AddPlayer();
    p->playOnEnable = false;
    Wake();
    EXPECT_EQ(State().GetCurrent(1), nullptr);
    p->SetAnimation();
    EXPECT_TRUE(State().GetCurrent(1)->IsEmptyAnimation());
}

TEST(SimpleSkeletalAnimPlayer, WithoutASkeletonReportsAndLeaves) {
    Engine::Testing::HeadlessWorld world;
    auto* object = Engine::GameObject::Create("Bare");
    auto* player = object->AddComponent<SimpleSkeletalAnimPlayer>();
    // Must come before the frame step: the component is still there now, though its error is
    // already logged, and is gone after the frame. The object itself stays.
    player->SetAnimation(); // nothing to play on: does nothing
    EXPECT_TRUE(world.Logged(Engine::LogLevel::Error,
                             "Bare: SimpleSkeletalAnimPlayer: the skeleton component is missing"));
    world.StepFrames(1);
    EXPECT_EQ(object->GetComponent<SimpleSkeletalAnimPlayer>(), nullptr);
}

TEST(SimpleSkeletalAnimPlayer, AGraphicAloneServes) {
    Engine::Testing::HeadlessWorld world;
    auto* object = Engine::GameObject::Create("Face");
    object->SetActive(false);
    auto* graphic = object->AddComponent<::Skeletal::SkeletonGraphic>();
    graphic->fields.skeletonData = ::Skeletal::Testing::LoadExample();
    auto* player = object->AddComponent<SimpleSkeletalAnimPlayer>();
    player->animName = "idle";
    object->SetActive(true);
    world.StepFrames(1);
    ASSERT_NE(graphic->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0)->AnimationName(), "idle");
    EXPECT_TRUE(world.Errors().empty());
}

struct RandomPlayerTest : ::testing::Test, Testing::SkeletalFixture {
    // Steps of 0.5 s, like the intervals used below, are exact in binary, so the times can be
    // compared without a tolerance.
    RandomPlayerTest() : SkeletalFixture(0.5f) {}
};

TEST_F(RandomPlayerTest, ReplaysAtTheIntervalCarryingTheOvershoot) {
    auto* p = figure->AddComponent<SimpleSkeletalAnimPlayer_Random>();
    p->animName = "idle";
    p->timeRange = {1.75f, 1.75f};
    std::vector<float> replays;
    // Each play starts with an empty entry, so counting the empty starts counts the plays. Added
    // before Wake to catch the one at time 0.
    subs.push_back(State().AddStartListener(*figure, [&](::Skeletal::TrackEntry& e) {
        if (e.IsEmptyAnimation())
            replays.push_back(static_cast<float>(Engine::Time::TimeSinceStart()));
    }));
    Wake();
    // At 2.0 s the timer has passed 1.75 by 0.25; with that kept, 1.5 s more reach the next target
    // exactly at 3.5. Dropping the rest would give 2, 4, 6 and 8 instead.
    world.StepFrames(16); // 8 s in frames of 0.5 s
    // Targets at 1.75, 3.5, 5.25 and 7: each frame that crosses one keeps the rest for the next.
    EXPECT_EQ(replays, (std::vector<float>{0.0f, 2.0f, 3.5f, 5.5f, 7.0f}));
}

TEST_F(RandomPlayerTest, EachEnablingDrawsTheIntervalOnce) {
    auto* p = figure->AddComponent<SimpleSkeletalAnimPlayer_Random>();
    p->animName = "idle";
    p->timeRange = {2.0f, 2.0f};
    p->playOnEnable = false;
    Wake();
    EXPECT_FLOAT_EQ(p->timer.TargetTime, 2.0f);
    EXPECT_EQ(State().GetCurrent(0), nullptr) << "no play on enabling";
    // Four frames are exactly 2 s, so reaching the target is enough; it need not be exceeded.
    world.StepFrames(4);
    EXPECT_NE(State().GetCurrent(0), nullptr);
}

} // namespace
} // namespace Brasko::Skeletal
