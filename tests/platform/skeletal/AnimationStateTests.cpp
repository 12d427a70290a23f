/*
 * Plays the small example skeleton through an AnimationState and checks the resulting pose, the
 * mixing, the queue and the notifications. SetAnimation and AddAnimation put entries on numbered
 * tracks, Update moves time on and delivers notifications, and Apply writes the pose into the
 * skeleton, so a test reads bones only after applying. The expected numbers come from the keys in
 * the example JSON, where idle turns the body from 0 to 90 degrees in one second, turn holds it at
 * 90, and wave has events at 0.25, 0.5 and 0.75 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SkeletalTestData.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/skeletal/AnimationState.h"
#include "support/HeadlessWorld.h"

namespace Skeletal {
namespace {

// Members are built in the order they are declared: the world must exist before the example is
// loaded, and the data before the skeleton and the state that take it.
class AnimationStateTest : public ::testing::Test {
protected:
    Engine::Testing::HeadlessWorld world;
    const SkeletonData& data = *Testing::LoadExample();
    Skeleton skeleton{data};
    AnimationState state{data};
    Engine::GameObject* owner = Engine::GameObject::Create("Listener");
    std::vector<std::string> log;

    // Applies first, so the angle reflects the state as it is now. With nothing playing it comes
    // back to the setup angle, which is 0 for the body.
    float Body() {
        state.Apply(skeleton);
        return skeleton.FindBone("body")->rotation;
    }
    /// Records every notification as "<kind> <animation>[ <event>]".
    void Record() {
        subs.push_back(state.AddStartListener(
            *owner, [this](TrackEntry& e) { log.push_back("start " + e.AnimationName()); }));
        subs.push_back(state.AddInterruptListener(
            *owner, [this](TrackEntry& e) { log.push_back("interrupt " + e.AnimationName()); }));
        subs.push_back(state.AddEndListener(
            *owner, [this](TrackEntry& e) { log.push_back("end " + e.AnimationName()); }));
        subs.push_back(state.AddCompleteListener(
            *owner, [this](TrackEntry& e) { log.push_back("complete " + e.AnimationName()); }));
        subs.push_back(state.AddEventListener(*owner, [this](TrackEntry& e, const Event& ev) {
            log.push_back("event " + e.AnimationName() + " " + ev.Name());
        }));
    }
    // Declared last and so destroyed first, before the log and the state that the listeners and
    // subscriptions refer to.
    std::vector<Engine::Subscription> subs;
};

// One sampled value: read picks a single number out of the applied pose, which lets one test body
// cover bones, slots and draw order alike. Yes-or-no checks return 1 or 0.
struct SampleCase {
    const char* what;
    const char* animation;
    float time;
    std::function<float(const Skeleton&)> read;
    float expected;
};

// Index 1 is the body, by its place in the example's bone list.
float BodyRotation(const Skeleton& s) {
    return s.Bones()[1].rotation;
}

class TimelineSampling : public AnimationStateTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(TimelineSampling, AtKeysAndBetweenThem) {
    const SampleCase& c = GetParam();
    // Sets the time directly without an Update, so the pose is sampled at exactly this time.
    state.SetAnimation(0, c.animation, false)->SetTrackTime(c.time);
    state.Apply(skeleton);
    EXPECT_NEAR(c.read(skeleton), c.expected, 1e-3f);
}

// Linear keys: idle at 0.25 s gives 90 * 0.25 = 22.5. Translation adds to the setup, so the tail's
// x is -1 + 2 * 0.5 = 0. Scale x goes from 1 to 3 over two seconds and is 2 at 1 s. Alpha keys
// replace the head slot's setup alpha: 1 - 0.25 = 0.75. The Bezier sample is halfway in time
// between 40 and 80 but only about 0.16 along the curve, so 40 + 40 * 0.16 is near 46.4, where a
// straight line would give 60.
INSTANTIATE_TEST_SUITE_P(
    AnimationState, TimelineSampling,
    ::testing::Values(
        SampleCase{"linear start", "idle", 0.0f, BodyRotation, 0.0f},
        SampleCase{"linear quarter", "idle", 0.25f, BodyRotation, 22.5f},
        SampleCase{"linear end", "idle", 1.0f, BodyRotation, 90.0f},
        SampleCase{"held after the end", "idle", 5.0f, BodyRotation, 90.0f},
        SampleCase{"stepped holds", "pose", 0.999f, BodyRotation, 0.0f},
        SampleCase{"stepped reaches its next key", "pose", 1.0f, BodyRotation, 40.0f},
        SampleCase{"Bezier between keys", "pose", 1.5f, BodyRotation, 46.399f},
        SampleCase{"Bezier end", "pose", 2.0f, BodyRotation, 80.0f},
        SampleCase{"translate adds to the setup", "wave", 0.5f,
                   [](const Skeleton& s) { return s.Bones()[3].x; }, 0.0f},
        SampleCase{"translate y", "wave", 0.5f, [](const Skeleton& s) { return s.Bones()[3].y; }, 2.0f},
        SampleCase{"scale multiplies", "pose", 1.0f, [](const Skeleton& s) { return s.Bones()[1].scaleX; },
                   2.0f},
        SampleCase{"scale y", "pose", 1.0f, [](const Skeleton& s) { return s.Bones()[1].scaleY; }, 0.75f},
        SampleCase{"colour red", "pose", 1.0f, [](const Skeleton& s) { return s.Slots()[1].color.r; }, 0.5f},
        SampleCase{"colour blue", "pose", 1.0f, [](const Skeleton& s) { return s.Slots()[1].color.b; }, 0.5f},
        SampleCase{"alpha", "wave", 0.25f, [](const Skeleton& s) { return s.Slots()[2].color.a; }, 0.75f},
        SampleCase{"attachment before its key", "wave", 0.4f,
                   [](const Skeleton& s) { return s.Slots()[2].attachment->name == "head" ? 1.0f : 0.0f; },
                   1.0f},
        SampleCase{"attachment from its key", "wave", 0.5f,
                   [](const Skeleton& s) { return s.Slots()[2].attachment->name == "sleepy" ? 1.0f : 0.0f; },
                   1.0f},
        SampleCase{"draw order from its key", "pose", 1.0f,
                   [](const Skeleton& s) { return static_cast<float>(s.DrawOrder()[0]); }, 2.0f},
        SampleCase{"draw order before its key", "pose", 0.5f,
                   [](const Skeleton& s) { return static_cast<float>(s.DrawOrder()[0]); }, 0.0f}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "linear
        // start" becomes "linear_start"; two cases must still differ after that. The cast matters
        // because isalnum is undefined for a negative char.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(AnimationStateTest, CrossFadeWeighsBothOverTheMixDuration) {
    state.SetAnimation(0, "idle", true)->SetTrackTime(0.0f); // body at 0
    auto turn = state.SetAnimation(0, "turn", true);         // body at 90
    turn->SetMixDuration(1.0f);
    // Each pass reads the pose before moving on by 0.25 s, a quarter of the mix, so the weights
    // are 0, 0.25, 0.5 and 0.75 of 90 degrees. The fourth update completes the fade, which is why
    // MixingFrom can be null inside the loop.
    for (float expected : {0.0f, 22.5f, 45.0f, 67.5f}) {
        EXPECT_NEAR(Body(), expected, 1e-3f) << "at mix " << turn->MixTime();
        state.Update(0.25f);
        if (auto from = turn->MixingFrom())
            from->SetTrackTime(0.0f); // hold the old pose still, so only the weights change
    }
    EXPECT_EQ(state.GetCurrent(0)->MixingFrom(), nullptr) << "the fade is over after its duration";
    EXPECT_FLOAT_EQ(Body(), 90.0f);
}

TEST_F(AnimationStateTest, AlphaScalesATracksPose) {
    // Alpha blends from what lies beneath, here the setup angle 0, so half of 90 is 45.
    state.SetAnimation(0, "turn", true)->SetAlpha(0.5f);
    EXPECT_NEAR(Body(), 45.0f, 1e-4f);
    state.SetAnimation(1, "idle", false)->SetTrackTime(0.5f); // 45 degrees, over track 0
    EXPECT_NEAR(Body(), 45.0f, 1e-4f);
    // Still 45, but for another reason: at alpha 1 idle replaced the lower track with its own 45,
    // and at alpha 0 the 45 of track 0 shows through.
    state.GetCurrent(1)->SetAlpha(0.0f);
    EXPECT_NEAR(Body(), 45.0f, 1e-4f);
    state.GetCurrent(0)->SetAlpha(1.0f);
    state.GetCurrent(1)->SetAlpha(0.5f);
    EXPECT_NEAR(Body(), 67.5f, 1e-4f) << "halfway from the lower track's 90 to 45";
}

// delay and mix are what the caller passes in; startsAt is the absolute time on the first entry
// that they should come to.
struct QueueCase {
    const char* what;
    bool loop;
    float delay;
    float mix;
    float startsAt; // the first entry's track time when the queued one takes over
};

class QueuedEntry : public AnimationStateTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueuedEntry, StartsAtItsDelay) {
    const QueueCase& c = GetParam();
    Record();
    auto first = state.SetAnimation(0, "wave", c.loop);
    first->SetTrackTime(0.5f); // past one event, so a delay of 0 or less counts from the current loop
    state.Update(0.0f);
    auto queued = state.AddAnimation(0, "idle", false, c.delay);
    // Passing the delay again makes the state work it out anew with the mix taken into account:
    // for a delay of 0 the start moves from 1.0 back to 1.0 - 0.25 = 0.75.
    if (c.mix > 0.0f)
        queued->SetMixDuration(c.mix, c.delay);
    EXPECT_NEAR(queued->Delay(), c.startsAt, 1e-5f);
    // A power of two, so adding it up brings no rounding error into the track time.
    float step = 1.0f / 64.0f;
    // The limit of 10 seconds keeps a queued entry that never starts from hanging the test; the
    // assertion after the loop then fails.
    while (state.GetCurrent(0) == first && first->TrackTime() < 10.0f)
        state.Update(step);
    ASSERT_EQ(state.GetCurrent(0), queued);
    // The switch happens on the frame that crosses the delay, so the first entry may have run up
    // to one step past it.
    EXPECT_NEAR(first->TrackTime(), c.startsAt, step + 1e-4f);
    // The queued entry took the rest of the frame that crossed its delay.
    EXPECT_NEAR(queued->TrackTime() + c.startsAt, first->TrackTime(), 1e-4f);
}

// wave lasts 1 s. A positive delay is taken as it stands, even past the end (1.5). Zero means the
// end of the play or loop under way, and a negative delay counts back from there: 1.0 - 0.25 =
// 0.75.
INSTANTIATE_TEST_SUITE_P(
    AnimationState, QueuedEntry,
    ::testing::Values(QueueCase{"positive delay", false, 0.75f, 0.0f, 0.75f},
                      QueueCase{"zero delay after a single play", false, 0.0f, 0.0f, 1.0f},
                      QueueCase{"zero delay after the current loop", true, 0.0f, 0.0f, 1.0f},
                      QueueCase{"negative delay starts earlier", false, -0.25f, 0.0f, 0.75f},
                      QueueCase{"zero delay less the mix", false, 0.0f, 0.25f, 0.75f},
                      QueueCase{"delay beyond the end", false, 1.5f, 0.0f, 1.5f}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST_F(AnimationStateTest, ZeroDelayAfterALoopThatPlayedTwiceWaitsForTheThirdEnd) {
    auto first = state.SetAnimation(0, "wave", true);
    // At 2.5 s the third loop runs from 2 to 3, so a delay of 0 resolves to 3.0.
    first->SetTrackTime(2.5f);
    EXPECT_FLOAT_EQ(state.AddAnimation(0, "idle", false, 0.0f)->Delay(), 3.0f);
}

TEST_F(AnimationStateTest, LongFrameDeliversEachNotificationOnceInOrder) {
    Record();
    state.SetAnimation(0, "wave", true);
    state.Update(0.1f);
    // One update crosses two loop ends, and each "complete" has to fall between the events of its
    // own loop and the next. Loop 2 starts at 2.0, so its step at 2.25 fires and its kick at 2.5
    // does not.
    state.Update(2.3f); // to 2.4: the rest of loop 0, all of loop 1, loop 2 up to its first step
    state.SetAnimation(0, "idle", false);
    state.Update(0.0f);
    std::vector<std::string> expected = {
        "start wave",      "event wave step", "event wave kick", "event wave step", "complete wave",
        "event wave step", "event wave kick", "event wave step", "complete wave",   "event wave step",
        "interrupt wave",  "start idle",      "end wave"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimationStateTest, SinglePlayCompletesOnceAndKeysAtTimeZeroFire) {
    Record();
    auto e = state.SetAnimation(0, "wave", false);
    e->SetTrackTime(0.0f);
    // Runs far past the 1 s end of a single play: the three events and one "complete" arrive now,
    // and the second update must add nothing.
    state.Update(5.0f);
    state.Update(5.0f);
    std::vector<std::string> expected = {"start wave", "event wave step", "event wave kick",
                                         "event wave step", "complete wave"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimationStateTest, SettingTheTrackTimeSkipsEarlierEvents) {
    Record();
    // Starts exactly on the kick at 0.5, which still fires with the next update, while the step at
    // 0.25 is passed over in silence.
    state.SetAnimation(0, "wave", false)->SetTrackTime(0.5f);
    state.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start wave", "event wave kick"}));
}

TEST_F(AnimationStateTest, ListenersMayChangeTheStateWhileNotified) {
    Record();
    auto sub = state.AddCompleteListener(*owner, [this](TrackEntry& e) {
        // Without this check the "complete" of the looping idle would set idle again at each loop
        // end.
        if (e.AnimationName() == "wave")
            state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "wave", false);
    // Passes the end at 1 s, so the listener replaces the entry in the middle of this update. It
    // was added after those of Record, and "complete wave" is logged before the interrupt it
    // causes.
    state.Update(1.5f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
    std::vector<std::string> tail(log.end() - 3, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"complete wave", "interrupt wave", "start idle"}));
}

TEST_F(AnimationStateTest, EmptyAnimationFadesTheTrackOut) {
    Record();
    state.SetAnimation(1, "turn", true);
    // Mixing to an empty animation fades to what lies beneath, here the setup pose: 90, then 45 at
    // half of the 0.5 s, then 0. It sends notifications like other entries, under the name
    // "<empty>".
    auto empty = state.SetEmptyAnimation(1, 0.5f);
    EXPECT_NEAR(Body(), 90.0f, 1e-4f);
    state.Update(0.25f);
    EXPECT_NEAR(Body(), 45.0f, 1e-4f);
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(1), nullptr) << "the track empties when the fade ends";
    EXPECT_NEAR(Body(), 0.0f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"start turn", "interrupt turn", "start <empty>",
                                             "complete <empty>", "end turn", "end <empty>"}));
}

TEST_F(AnimationStateTest, QueuedEmptyAnimationFadesOutAtTheEnd) {
    state.SetAnimation(0, "idle", false);
    auto empty = state.AddEmptyAnimation(0, 0.5f, 0.0f);
    // idle ends at 1.0 and the fade takes 0.5, so it has to start at 1.0 - 0.5 = 0.5.
    EXPECT_FLOAT_EQ(empty->Delay(), 0.5f) << "the fade ends with the animation";
    state.Update(0.75f);
    EXPECT_EQ(state.GetCurrent(0), empty);
    // The empty entry took over at 0.5 and is 0.25 into its 0.5 s mix. idle keeps moving while it
    // fades, so the body is at half of 67.5, not of the 45 it had at the takeover.
    EXPECT_NEAR(Body(), 0.5f * 67.5f, 1e-3f) << "idle at 0.75 s, half faded";
    state.Update(0.25f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    // On an empty track it is current at once; a positive delay holds it.
    EXPECT_FLOAT_EQ(state.AddEmptyAnimation(2, 0.3f, -1.0f)->Delay(), 0.0f);
    // The entry is already current while its delay runs, so GetCurrent finds it below.
    EXPECT_FLOAT_EQ(state.AddEmptyAnimation(3, 0.3f, 0.5f)->Delay(), 0.5f);
    EXPECT_FLOAT_EQ(state.GetCurrent(3)->MixDuration(), 0.3f);
}

TEST_F(AnimationStateTest, ClearTrackEndsItsEntriesAndDropsTheQueue) {
    Record();
    state.SetAnimation(0, "idle", false);
    state.AddAnimation(0, "wave", false, 0.0f);
    state.ClearTrack(0);
    // Long enough for the queued wave to start and finish if it were still there. It never
    // started, so it gets no "end" either, and idle ends without an "interrupt".
    state.Update(5.0f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"start idle", "end idle"}));
    EXPECT_FLOAT_EQ(Body(), 0.0f);
}

TEST_F(AnimationStateTest, CurrentEntryWithADelayLetsTheOldOnePlayUntilItStarts) {
    state.SetAnimation(0, "turn", true);
    auto idle = state.SetAnimation(0, "idle", false);
    // The second argument is the delay, here on an entry that is already current. At 0.25 s turn
    // still holds 90; at 0.75 s idle has played 0.25 s and gives 22.5.
    idle->SetMixDuration(0.0f, 0.5f);
    state.Update(0.25f);
    EXPECT_NEAR(Body(), 90.0f, 1e-4f);
    state.Update(0.5f);
    EXPECT_NEAR(Body(), 22.5f, 1e-3f) << "started at 0.5 s and played the rest of the frame";
}

TEST_F(AnimationStateTest, UnknownAnimationLogsAndGivesNone) {
    // A name that is not found gives null and leaves the track as it was, so callers that chain
    // onto the result need a name that exists.
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "fly", true, 0.0f), nullptr);
    EXPECT_TRUE(world.Logged("no animation named \"fly\""));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, ListenerOfADestroyedOwnerIsNeverCalled) {
    Engine::GameObject* other = Engine::GameObject::Create("Gone");
    int calls = 0;
    // Kept subscriptions, never reset: the owner's end alone must silence them.
    auto onComplete = state.AddCompleteListener(*other, [&](TrackEntry&) { ++calls; });
    auto entry = state.SetAnimation(0, "wave", true);
    auto onEvent = entry->AddEventListener(*other, [&](TrackEntry&, const Event&) { ++calls; });
    // Passes the step at 0.25 but no loop end, so the one call comes from the event listener and
    // shows that it was attached.
    state.Update(0.3f);
    EXPECT_EQ(calls, 1);
    Engine::DestroyImmediate(other);
    // Goes on to 3.3 s, past three loop ends and more events, so either listener would be heard if
    // it still ran.
    state.Update(3.0f);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Skeletal
