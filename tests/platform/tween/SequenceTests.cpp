/*
 * Checks how sequences place, run, nest, loop and end their steps. Most tests build a sequence,
 * step a headless world by frames and compare when steps started or callbacks fired, and what
 * values were left. The first update is frame 1 and stands for time 0, so 0.125 s falls on frame
 * 9; FrameAt does this conversion. Times are mostly multiples of 1/64 s, which keeps the
 * comparisons exact.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTweens.h"
#include "support/HeadlessWorld.h"
#include "tests/platform/tween/TweenProbe.h"

namespace {

using Engine::Testing::HeadlessWorld;
using Strings = std::vector<std::string>;
using Tween::Ease;
using TweenTest::FloatProbe;
using TweenTest::FrameAt;

/// Properties named by letter, each with its own value, so a test can see which step ran when.
struct Steps {
    // Reading a name that never started or completed gives 0, so a missing step fails its
    // comparison instead of stopping the test.
    std::map<std::string, float> values;
    std::map<std::string, std::int64_t> started;
    std::map<std::string, std::int64_t> completed;

    // The callbacks keep a pointer to this object, so it must stay in place while its tweens run.
    // The linear ease makes the value equal to the progress when the end is 1: 0.5 means halfway.
    Tween::Tween Make(const std::string& name, float duration, float end = 1.0f) {
        values[name] = 0.0f;
        return Tween::To([this, name] { return values[name]; }, [this, name](float v) { values[name] = v; },
                         end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { started[name] = Engine::Time::FrameCount(); })
            .OnComplete([this, name] { completed[name] = Engine::Time::FrameCount(); });
    }
};

TEST(Sequence, AppendJoinInsertAndPrependPlaceStepsOnTheTimeline) {
    HeadlessWorld world;
    Steps s;
    auto seq = Tween::Sequence::Create()
                   .Append(s.Make("A", 0.25f))
                   .Append(s.Make("B", 0.25f))
                   .Join(s.Make("C", 0.125f)) // with B, the step appended last
                   .AppendInterval(0.25f)
                   .Join(s.Make("D", 0.125f)) // at the start of the interval
                   .Insert(0.125f, s.Make("E", 0.125f))
                   .Prepend(s.Make("F", 0.125f)); // at 0; everything else moves 0.125 later
    // A, B and the interval take 0.25 each and F adds 0.125 in front. C, D and E overlap other
    // steps and add nothing.
    EXPECT_EQ(seq.Duration(), 0.875f);
    world.StepFrames(80);
    // These include the shift by F: B, appended at 0.25, starts at 0.375, and E, inserted at
    // 0.125, starts at 0.25.
    const std::map<std::string, double> startTimes = {
        {"F", 0.0}, {"A", 0.125}, {"E", 0.25}, {"B", 0.375}, {"C", 0.375}, {"D", 0.625},
    };
    for (const auto& [name, time] : startTimes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(s.started[name], FrameAt(time));
        EXPECT_EQ(s.values[name], 1.0f);
    }
    EXPECT_EQ(s.completed["A"], FrameAt(0.375));
    EXPECT_EQ(s.completed["D"], FrameAt(0.75));
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, CallbacksFireAtTheirTimesAndTimeZeroOnesInTheFirstUpdate) {
    HeadlessWorld world;
    FloatProbe p;
    auto seq = Tween::Sequence::Create()
                   .AppendCallback(p.Record("first"))
                   .AppendInterval(0.25f)
                   .AppendCallback(p.Record("after interval"))
                   .InsertCallback(0.125f, p.Record("inserted"))
                   .PrependInterval(0.125f)
                   .PrependCallback(p.Record("prepended"));
    seq.OnComplete(p.Record("complete"));
    // The prepended interval moves the earlier callbacks by 0.125, so "inserted" lands at 0.25 and
    // "after interval" at 0.375. The prepended callback has no length and moves nothing.
    EXPECT_EQ(seq.Duration(), 0.375f);
    world.StepFrames(40);
    EXPECT_EQ(p.log, (Strings{"prepended@1", "first@9", "inserted@17", "after interval@25", "complete@25"}));
}

TEST(Sequence, ChainedTweensOfOnePropertyEachStartWhereTheLastEnded) {
    HeadlessWorld world;
    FloatProbe p;
    Tween::Sequence::Create()
        .Append(Tween::To(p.Getter(), p.Setter(), 1.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::To(p.Getter(), p.Setter(), 3.0f, 0.25f).SetEase(Ease::Linear));
    // Halfway through the second tween. It must read its start when it begins: from 1 to 3 the
    // middle is 2, whereas a start of 0 read at creation would give 1.5.
    world.StepFrames(FrameAt(0.375));
    EXPECT_EQ(p.value, 2.0f);
    world.StepFrames(8);
    EXPECT_EQ(p.value, 3.0f);
}

TEST(Sequence, NestedSequencesRunInsideTheirParent) {
    HeadlessWorld world;
    Steps s;
    FloatProbe p;
    auto inner =
        Tween::Sequence::Create().Append(s.Make("inner", 0.25f)).AppendCallback(p.Record("inner end"));
    auto outer =
        Tween::Sequence::Create().AppendInterval(0.25f).Append(inner).Append(s.Make("after", 0.125f));
    outer.OnComplete(p.Record("outer end"));
    // The inner sequence counts with its full length: 0.25 + 0.25 + 0.125.
    EXPECT_EQ(outer.Duration(), 0.625f);
    world.StepFrames(60);
    EXPECT_EQ(s.started["inner"], FrameAt(0.25));
    EXPECT_EQ(s.started["after"], FrameAt(0.5));
    EXPECT_EQ(p.log, (Strings{"inner end@" + std::to_string(FrameAt(0.5)),
                              "outer end@" + std::to_string(FrameAt(0.625))}));
    EXPECT_FALSE(inner.IsActive());
}

// 0.2 + 0.25 rounds so that the sequence's end minus the step's start falls a hair short of the step's
// length: the last step must still end exactly, with its own completion.
TEST(Sequence, StepsEndingWithTheSequenceCompleteDespiteRounding) {
    struct Case {
        float wait, length;
    };
    for (Case c : {Case{0.2f, 0.25f}, Case{0.1f, 0.2f}, Case{0.3f, 0.4f}}) {
        SCOPED_TRACE(c.wait);
        HeadlessWorld world;
        Steps s;
        FloatProbe p;
        // The far end value makes even a tiny shortfall in progress visible to the exact
        // comparison below.
        auto inner = Tween::Sequence::Create().Join(s.Make("inner", c.length, -960.0f));
        inner.OnComplete(p.Record("inner end"));
        Tween::Sequence::Create().AppendInterval(c.wait).Append(inner);
        world.StepFrames(64);
        EXPECT_EQ(s.values["inner"], -960.0f);
        // One entry means the inner completion fired, and did not fire twice.
        EXPECT_EQ(p.log.size(), 1u);
        EXPECT_FALSE(inner.IsActive());
    }
}

TEST(Sequence, KillingANestedTweenSkipsItAndTheSequenceGoesOn) {
    HeadlessWorld world;
    Steps s;
    FloatProbe p;
    auto b = s.Make("B", 0.25f);
    auto seq = Tween::Sequence::Create().Append(s.Make("A", 0.25f)).Append(b).Append(s.Make("C", 0.25f));
    seq.OnComplete(p.Record("complete"));
    // At 0.375, A is done and B is halfway.
    world.StepFrames(FrameAt(0.375));
    EXPECT_EQ(s.values["B"], 0.5f);
    b.Kill();
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(seq.IsActive());
    world.StepFrames(40);
    EXPECT_EQ(s.values["B"], 0.5f); // left where it was killed
    // The killed tween keeps its place on the timeline: C is not pulled forward, and the whole
    // still ends at 0.75.
    EXPECT_EQ(s.started["C"], FrameAt(0.5));
    EXPECT_EQ(s.values["C"], 1.0f);
    EXPECT_EQ(p.log, Strings{"complete@" + std::to_string(FrameAt(0.75))});
}

TEST(Sequence, ItsEaseActsOnTheWholeTimeline) {
    HeadlessWorld world;
    Steps s;
    // The ease set last belongs to the sequence, not to B; the steps themselves stay linear.
    auto seq =
        Tween::Sequence::Create().Append(s.Make("A", 0.25f)).Append(s.Make("B", 0.25f)).SetEase(Ease::InQuad);
    world.StepFrames(FrameAt(0.25));
    // Half the timeline eased by InQuad is a quarter of it: halfway through A.
    EXPECT_EQ(s.values["A"], 0.5f);
    EXPECT_EQ(s.values["B"], 0.0f);
}

TEST(Sequence, YoyoLoopsPlayTheTimelineBackwards) {
    HeadlessWorld second;
    Steps y;
    int loopsDone = 0;
    auto yoyo = Tween::Sequence::Create().Append(y.Make("A", 0.25f)).SetLoops(2, Tween::LoopType::Yoyo);
    yoyo.OnStepComplete([&] { ++loopsDone; });
    // The duration counts both passes, there and back.
    EXPECT_EQ(yoyo.Duration(), 0.5f);
    second.StepFrames(FrameAt(0.375));
    EXPECT_EQ(y.values["A"], 0.5f); // on the way back
    second.StepFrames(8);
    EXPECT_EQ(y.values["A"], 0.0f);
    // Each pass counts as a completed step, the backward one too.
    EXPECT_EQ(loopsDone, 2);
}

TEST(Sequence, RestartingLoopsFireTheirCallbacksInEveryLoop) {
    HeadlessWorld world;
    FloatProbe p;
    // Each loop lasts 8 frames. The end of the third must not fire the callback at its start a
    // fourth time.
    Tween::Sequence::Create().AppendCallback(p.Record("begin")).AppendInterval(0.125f).SetLoops(3);
    world.StepFrames(40);
    EXPECT_EQ(p.log, (Strings{"begin@1", "begin@9", "begin@17"}));
}

TEST(Sequence, StepsCannotBeAddedOnceItRuns) {
    HeadlessWorld world;
    // Clears earlier output, so the warning found below must come from the late append.
    world.ClearLog();
    FloatProbe p;
    auto seq = Tween::Sequence::Create().AppendInterval(0.25f);
    world.StepFrames(2);
    seq.AppendCallback(p.Record("late"));
    EXPECT_TRUE(world.Logged(Engine::LogLevel::Warning, "cannot change"));
    EXPECT_EQ(seq.Duration(), 0.25f);
}

TEST(Sequence, ATweenCanBeInOneSequenceOnly) {
    HeadlessWorld world;
    Steps s;
    auto a = s.Make("A", 0.25f);
    auto first = Tween::Sequence::Create().Append(a);
    // The tween already belongs to the first sequence, so this append is ignored and only the
    // interval counts: 0.5, not 0.75.
    auto second = Tween::Sequence::Create().Append(a).AppendInterval(0.5f);
    EXPECT_EQ(first.Duration(), 0.25f);
    EXPECT_EQ(second.Duration(), 0.5f);
    world.StepFrames(20);
    EXPECT_EQ(s.values["A"], 1.0f);
}

TEST(Sequence, ACallbackThatCompletesItsOwnSequenceFiresEveryStepOnce) {
    HeadlessWorld world;
    FloatProbe p;
    // Declared on its own before the steps are added, because the callback refers to it.
    Tween::Sequence seq = Tween::Sequence::Create();
    seq.AppendCallback([&] {
           p.Record("first")();
           // Completes the sequence from inside its own update. The remaining callbacks fire in
           // this same frame, and the interval is passed over.
           seq.Complete(true);
       })
        .AppendInterval(0.25f)
        .AppendCallback(p.Record("second"))
        .OnComplete(p.Record("complete"));
    // Longer than the interval, so a callback that fired again at its normal time would appear in
    // the log.
    world.StepFrames(30);
    EXPECT_EQ(p.log, (Strings{"first@1", "second@1", "complete@1"}));
}

} // namespace
