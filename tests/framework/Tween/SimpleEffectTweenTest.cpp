/*
 * Runs the fade, move and sequence effects on UI objects and reads alpha, position, active state
 * and tween handles back at exact frames. A test configures the components, starts an effect by a
 * direct call or by switching the object on, calls Begin and then steps the world. Many checks
 * come in pairs, one frame before an effect ends and on the frame where it ends, so a change of
 * timing by a single frame shows up. Linear takes the duration, then the delay for showing, then
 * the delay for hiding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Tween/SimpleEffectSequence.h"
#include "framework/Runtime/Tween/SimpleEffectTween_Fade.h"
#include "framework/Runtime/Tween/SimpleEffectTween_MoveRectTransform.h"
#include "framework/Runtime/Tween/SimpleMoveEffect_WithPos.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/EffectRig.h"

using Brasko::Data::EasePairTweenConfig;
using Brasko::Tween::Effect::SimpleEffectTween_Fade;
using Brasko::Tween::Effect::SimpleEffectTween_MoveRectTransform;
using Brasko::Tween::Effect::SimpleMoveEffect_WithPos;
using Brasko::Tween::Effect::Base::DisableModeType;
using Brasko::Tween::Effect::Base::InitModeType;
using Brasko::Tween::Effect::Base::SequenceModeType;
using Brasko::Tween::Effect::Helper::SimpleEffectSequence;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::CanvasGroup;
using Engine::UI::RectTransform;

namespace {

// Steps are 1/64 s, so every time below is a whole number of frames and every linear value is exact.
constexpr float Frame = 1.0f / 64.0f;

// Base of the plain tests and, together with WithParamInterface, of the parameterised ones. Each
// test gets a new rig, so no object or tween carries over.
struct EffectTweenFixture : ::testing::Test, Engine::Testing::EffectRig {};

using SimpleEffectTweenTest = EffectTweenFixture;

TEST_F(SimpleEffectTweenTest, FadeWithResetShowsZeroAtOnceAndReachesOneAfterDelayAndDuration) {
    GameObject* go = Panel();
    go->SetActive(true);
    auto* fade = go->AddComponent<SimpleEffectTween_Fade>();
    fade->SetConfig(Linear(1.0f, 0.5f));
    auto* group = go->GetComponent<CanvasGroup>();
    // Neither end of the fade, so the 0 read straight after EnableEffect can only come from the
    // reset.
    group->SetAlpha(0.7f);

    ::Tween::Tween tween = fade->EnableEffect(true);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(tween.Delay(), 0.5f);
    Begin();
    world.StepSeconds(0.5);
    EXPECT_EQ(group->Alpha(), 0.0f); // the delay is over, the fade begins
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    // The run takes 0.5 s of delay and 1 s of fade, 1.5 s in all. One frame before that, alpha is
    // 63/64, and the next frame brings it to exactly 1.
    world.StepSeconds(0.5 - Frame);
    EXPECT_LT(group->Alpha(), 1.0f);
    world.StepFrames(1);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(SimpleEffectTweenTest, FadeOutWithResetSwitchesOnAtOneOnlyWhenItStarts) {
    // Panel hands the object over switched off, and it stays off here to show that the hiding
    // effect switches it on by itself.
    GameObject* go = Panel();
    auto* fade = go->AddComponent<SimpleEffectTween_Fade>();
    fade->SetConfig(Linear(1.0f, 0.0f, 0.25f));
    auto* group = go->GetComponent<CanvasGroup>();
    group->SetAlpha(0.3f);

    fade->DisableEffect(true);
    Begin();
    // The delay of 0.25 s is 16 frames. After 15 the object is still off with its old alpha; the
    // 16th switches it on and sets alpha to 1, from where the fade runs down.
    world.StepSeconds(0.25 - Frame);
    EXPECT_FALSE(go->ActiveSelf()); // still waiting out delay B
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
    world.StepFrames(1);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 1.0f);
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    world.StepSeconds(0.5);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(go->ActiveSelf()); // disable mode None leaves the object on
}

struct InitCase {
    const char* name;
    InitModeType mode;
    // Alpha right after the object is switched on, before any frame. Showing resets it to 0 at
    // once, while hiding leaves the 0.5 it finds.
    float alphaAtOnce;
    float alphaAfter;
    // False only for the hiding case, since the disable mode acts when hiding ends.
    bool activeAfter;
};

class SimpleEffectTweenInitMode : public EffectTweenFixture,
                                  public ::testing::WithParamInterface<InitCase> {};

TEST_P(SimpleEffectTweenInitMode, RunsItsEffectWhenTheObjectIsEnabled) {
    const InitCase& c = GetParam();
    GameObject* go = Panel();
    auto* fade = go->AddComponent<SimpleEffectTween_Fade>();
    fade->SetConfig(Linear(0.5f));
    fade->SetInitMode(c.mode);
    // Set for all three cases, so the enable case also shows that a finished showing leaves the
    // object on.
    fade->SetDisableMode(DisableModeType::Disable);
    go->GetComponent<CanvasGroup>()->SetAlpha(0.5f);

    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->Alpha(), c.alphaAtOnce) << c.name;
    Begin();
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->Alpha(), c.alphaAfter) << c.name;
    EXPECT_EQ(go->ActiveSelf(), c.activeAfter) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Modes, SimpleEffectTweenInitMode,
                         ::testing::Values(InitCase{"none", InitModeType::None, 0.5f, 0.5f, true},
                                           InitCase{"enable", InitModeType::EnableEffect, 0.0f, 1.0f, true},
                                           InitCase{"disable", InitModeType::DisableEffect, 0.5f, 0.0f,
                                                    false}));

TEST_F(SimpleEffectTweenTest, DisableModeDisableSwitchesOffAfterHidingAndEnableEffectSwitchesOnAgain) {
    GameObject* go = Panel();
    go->SetActive(true);
    auto* fade = go->AddComponent<SimpleEffectTween_Fade>();
    fade->SetConfig(Linear(0.5f));
    fade->SetDisableMode(DisableModeType::Disable);

    fade->DisableEffect(true);
    Begin();
    // The fade takes 32 frames: after 31 the object is still on, and the 32nd ends the fade and
    // switches it off.
    world.StepSeconds(0.5 - Frame);
    EXPECT_TRUE(go->ActiveSelf());
    world.StepFrames(1);
    EXPECT_FALSE(go->ActiveSelf());

    // Called while the object is off. It has to be on and reset to 0 when the call returns,
    // without waiting for a frame.
    fade->EnableEffect(true);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(go->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    Begin();
    world.StepSeconds(0.5);
    EXPECT_EQ(go->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(go->ActiveSelf()); // showing never applies the disable mode
}

TEST_F(SimpleEffectTweenTest, DisableModeDestroyRemovesTheObjectAfterHiding) {
    GameObject* go = Panel();
    go->SetActive(true);
    auto* fade = go->AddComponent<SimpleEffectTween_Fade>();
    fade->SetConfig(Linear(0.25f));
    fade->SetDisableMode(DisableModeType::Destroy);
    // Tells whether the object still exists; go itself must not be used once the hiding has ended.
    Engine::Ref<GameObject> ref(go);

    // Hiding without a reset starts from the current alpha, but its length stays 0.25 s, so the
    // object goes on frame 16.
    fade->DisableEffect(false);
    Begin();
    world.StepSeconds(0.25 - Frame);
    EXPECT_TRUE(ref);
    world.StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SimpleEffectTweenTest, StartingTheOtherDirectionKillsTheRunningTweenAndDisablingKillsIt) {
    GameObject* go = Panel();
    go->SetActive(true);
    auto* fade = go->AddComponent<SimpleEffectTween_Fade>();
    fade->SetConfig(Linear(1.0f));
    ::Tween::Tween in = fade->EnableEffect(true);
    Begin();
    ::Tween::Tween out = fade->DisableEffect(false);
    // No frame runs between the second call and this check: starting the hiding tween is enough to
    // kill the showing one.
    EXPECT_FALSE(in.IsActive());
    EXPECT_TRUE(out.IsActive());
    // Again without a frame: switching the object off ends the tween that was still running on it.
    go->SetActive(false);
    EXPECT_FALSE(out.IsActive());
}

TEST_F(SimpleEffectTweenTest, MoveRectGoesToTheMarkersFromWhereverItIs) {
    GameObject* go = Panel();
    go->SetActive(true);
    auto* move = go->AddComponent<SimpleEffectTween_MoveRectTransform>();
    move->SetConfig(Linear(0.5f));
    move->startPos = Marker({-100, 0});
    move->endPos = Marker({100, 40});
    auto* rt = go->GetComponent<RectTransform>();
    // On neither marker, so a jump to startPos at (-100, 0) would be seen.
    rt->SetAnchoredPosition({0, 0});

    move->EnableEffect(true); // the reset flag changes nothing here
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{0, 0}));
    Begin();
    // Half of the way from (0, 0) to (100, 40) is (50, 20). Had the move begun at startPos, x
    // would be 0 here.
    world.StepSeconds(0.25);
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{50, 20}));
    world.StepSeconds(0.25);
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{100, 40}));
    // Hiding is the same move toward startPos, and it sets out from (100, 40), where the showing
    // ended.
    move->DisableEffect(true);
    Begin();
    world.StepSeconds(0.5);
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{-100, 0}));
}

// Sequences: each member moves its own rectangle from x 0 to x 64 (linear), so its x tells where it is
// on the sequence's timeline.
struct Member {
    // Lower values play first, whatever the order in which the components were added.
    int priority;
    // Append starts at the end of everything placed so far, Join starts together with the latest
    // append, and None keeps the member out of the sequence.
    SequenceModeType mode;
    float duration;
    std::optional<float> expectedStart; // none: the sequence leaves it out
};

struct OrderCase {
    const char* name;
    std::vector<Member> members;
};

class SimpleEffectSequenceOrder : public EffectTweenFixture,
                                  public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SimpleEffectSequenceOrder, PlaysMembersByPriorityAppendedOrJoined) {
    const OrderCase& c = GetParam();
    GameObject* go = Panel();
    std::vector<RectTransform*> moved;
    for (const Member& m : c.members) {
        auto* member = go->AddComponent<SimpleEffectTween_MoveRectTransform>();
        member->SetPriority(m.priority);
        member->SetSequenceMode(m.mode);
        member->SetConfig(Linear(m.duration));
        member->startPos = Marker({0, 0});
        member->endPos = Marker({64, 0});
        // All members sit on one object, so each is given a rectangle of its own; on a shared one
        // they would overwrite each other's position.
        member->_rt = Marker({0, 0});
        // Filled in the order of c.members, so that moved[i] belongs to members[i] in the checks
        // below.
        moved.push_back(member->_rt.Get());
    }
    auto* sequence = go->AddComponent<SimpleEffectSequence>();
    // Switched on only after the members and the sequence are in place.
    go->SetActive(true);

    ::Tween::Sequence seq = sequence->EnableEffect(true);
    ASSERT_TRUE(seq.IsActive());
    Begin();
    // Samples every 8 frames, or 0.125 s, from 0 to 2 s with both ends included. The longest case
    // ends at 1.5 s, so the rest positions are sampled as well.
    for (int frame = 0; frame <= 2 * 64; frame += 8) {
        const float t = frame * Frame;
        for (std::size_t i = 0; i < c.members.size(); ++i) {
            const Member& m = c.members[i];
            // A member that is left out must stay at x 0 for the whole run.
            float expected = 0.0f;
            // The clamp gives 0 before the member starts and 64 after it ends. With a start of 1.0
            // and a duration of 0.5, t = 1.25 gives 0.25 / 0.5 * 64 = 32.
            if (m.expectedStart)
                expected = std::clamp((t - *m.expectedStart) / m.duration, 0.0f, 1.0f) * 64.0f;
            EXPECT_FLOAT_EQ(moved[i]->AnchoredPosition().x, expected)
                << c.name << ": member " << i << " at " << t << " s";
        }
        // Steps after the checks, so the first round sees the positions at time 0.
        world.StepFrames(8);
    }
}

// In the first case priority 1 fills 0 to 1 s, priority 2 is appended at 1 s and priority 3 joins
// it there. In the second the joined member runs to 1 s, longer than the append it joined, so the
// next append starts at 1 s and not at 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleEffectSequenceOrder,
    ::testing::Values(OrderCase{"lowest priority first, the join starts with the last append",
                                {{2, SequenceModeType::Append, 0.5f, 1.0f},
                                 {1, SequenceModeType::Append, 1.0f, 0.0f},
                                 {3, SequenceModeType::Join, 0.25f, 1.0f}}},
                      OrderCase{"an append comes after everything so far",
                                {{0, SequenceModeType::Append, 0.5f, 0.0f},
                                 {1, SequenceModeType::Join, 1.0f, 0.0f},
                                 {2, SequenceModeType::Append, 0.25f, 1.0f}}},
                      OrderCase{"a join first starts at zero",
                                {{0, SequenceModeType::Join, 0.5f, 0.0f},
                                 {1, SequenceModeType::Append, 0.25f, 0.5f}}},
                      OrderCase{"a member in mode None is left out",
                                {{0, SequenceModeType::Append, 0.5f, 0.0f},
                                 {5, SequenceModeType::None, 1.0f, std::nullopt},
                                 {9, SequenceModeType::Append, 0.5f, 0.5f}}}));

TEST_F(SimpleEffectTweenTest, SequenceLeavesOutModeNoneMembersWhichStillRunTheirOwnInitMode) {
    GameObject* go = Panel();
    auto* inSequence = go->AddComponent<SimpleEffectTween_MoveRectTransform>();
    inSequence->SetSequenceMode(SequenceModeType::Append);
    inSequence->SetConfig(Linear(0.5f));
    // No startPos is set: only showing is played, and that goes from the current position to
    // endPos.
    inSequence->endPos = Marker({64, 0});
    inSequence->_rt = Marker({0, 0});
    auto* fade = go->AddComponent<SimpleEffectTween_Fade>(); // SequenceMode None
    fade->SetInitMode(InitModeType::EnableEffect);
    fade->SetConfig(Linear(0.5f));
    auto* sequence = go->AddComponent<SimpleEffectSequence>();
    // Starts the fade through its init mode, before the sequence has been asked to do anything.
    go->SetActive(true);

    EXPECT_EQ(go->GetComponent<CanvasGroup>()->Alpha(), 0.0f); // its own init mode ran
    ::Tween::Sequence seq = sequence->EnableEffect(true);
    Begin();
    world.StepSeconds(0.25);
    // Half of the fade's 0.5 s has passed. Had starting the sequence killed it, alpha would still
    // be 0.
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->Alpha(), 0.5f); // not killed by the sequence
    EXPECT_FLOAT_EQ(inSequence->_rt->AnchoredPosition().x, 32.0f);
    // With the fade appended as well, the length would be 1 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f); // the fade is not in it
}

TEST_F(SimpleEffectTweenTest, SequenceDestroyModeActsAsSoonAsTheShowingSequenceCompletes) {
    GameObject* go = Panel();
    auto* fade = go->AddComponent<SimpleEffectTween_Fade>();
    fade->SetSequenceMode(SequenceModeType::Append);
    fade->SetConfig(Linear(0.5f));
    auto* sequence = go->AddComponent<SimpleEffectSequence>();
    sequence->SetInitMode(InitModeType::EnableEffect);
    // A single fade applies its disable mode only after hiding. The sequence applies its own when
    // showing completes, so here the object is destroyed after being shown for the first time.
    sequence->SetDisableMode(DisableModeType::Destroy);
    Engine::Ref<GameObject> ref(go);

    go->SetActive(true);
    Begin();
    // 31 of the 32 frames: the object must outlive all but the last one.
    world.StepSeconds(0.5 - Frame);
    EXPECT_TRUE(ref);
    world.StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SimpleEffectTweenTest, SequenceHidingAppliesEachMembersDisableModeButNotItsOwn) {
    struct Case {
        const char* name;
        DisableModeType sequenceMode;
        DisableModeType memberMode;
        bool activeAfter;
    };
    // Exactly one of the two modes is Disable in each case, so the final active state tells which
    // of them is applied when a sequence hides.
    for (const Case& c :
         {Case{"the sequence's mode adds nothing", DisableModeType::Disable, DisableModeType::None, true},
          Case{"a member's mode acts", DisableModeType::None, DisableModeType::Disable, false}}) {
        GameObject* go = Panel(c.name);
        auto* fade = go->AddComponent<SimpleEffectTween_Fade>();
        fade->SetSequenceMode(SequenceModeType::Append);
        // The member sits on the same object as the sequence, so its disable mode switches the
        // whole panel off.
        fade->SetDisableMode(c.memberMode);
        fade->SetConfig(Linear(0.5f));
        auto* sequence = go->AddComponent<SimpleEffectSequence>();
        sequence->SetDisableMode(c.sequenceMode);
        go->SetActive(true);

        sequence->DisableEffect(true);
        Begin();
        world.StepSeconds(0.5);
        EXPECT_EQ(go->GetComponent<CanvasGroup>()->Alpha(), 0.0f) << c.name;
        EXPECT_EQ(go->ActiveSelf(), c.activeAfter) << c.name;
    }
}

TEST_F(SimpleEffectTweenTest, SequenceWithoutMembersReturnsNone) {
    GameObject* go = Panel();
    auto* sequence = go->AddComponent<SimpleEffectSequence>();
    go->SetActive(true);
    // With nothing to play, both directions give a handle that reads as inactive, and no tween is
    // started.
    EXPECT_FALSE(sequence->EnableEffect(true).IsActive());
    EXPECT_FALSE(sequence->DisableEffect(true).IsActive());
}

struct AutoStartCase {
    const char* name;
    SimpleMoveEffect_WithPos::AutoStart mode;
    // Position right after the object is switched on. In and Out both jump to the start of their
    // slide without waiting for the delay; False moves nothing.
    Vector2 atOnce;
    Vector2 atEnd;
};

class SimpleMoveEffectWithPosAutoStart : public EffectTweenFixture,
                                         public ::testing::WithParamInterface<AutoStartCase> {};

TEST_P(SimpleMoveEffectWithPosAutoStart, PlacesAndSlidesWhenEnabled) {
    const AutoStartCase& c = GetParam();
    GameObject* go = Panel();
    // On neither end of the slide, so in the case False the unchanged (5, 5) proves that the
    // rectangle was left alone.
    go->GetComponent<RectTransform>()->SetAnchoredPosition({5, 5});
    auto* move = go->AddComponent<SimpleMoveEffect_WithPos>();
    move->startPos = {-64, 0};
    move->endPos = {64, 32};
    move->config = Linear(0.5f, 0.25f, 0.125f);
    move->autoStartMode = c.mode;

    go->SetActive(true);
    auto* rt = go->GetComponent<RectTransform>();
    EXPECT_EQ(rt->AnchoredPosition(), c.atOnce) << c.name;
    Begin();
    // Sliding in ends after 0.25 + 0.5 = 0.75 s and sliding out after 0.125 + 0.5 = 0.625 s, so
    // one step covers both.
    world.StepSeconds(0.75);
    EXPECT_EQ(rt->AnchoredPosition(), c.atEnd) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SimpleMoveEffectWithPosAutoStart,
    ::testing::Values(AutoStartCase{"off", SimpleMoveEffect_WithPos::AutoStart::False, {5, 5}, {5, 5}},
                      AutoStartCase{"in", SimpleMoveEffect_WithPos::AutoStart::In, {-64, 0}, {64, 32}},
                      AutoStartCase{"out", SimpleMoveEffect_WithPos::AutoStart::Out, {64, 32}, {-64, 0}}));

TEST_F(SimpleEffectTweenTest, MoveWithPosUsesDelayAPerDirectionAndDoesNotStopAnEarlierTween) {
    GameObject* go = Panel();
    auto* move = go->AddComponent<SimpleMoveEffect_WithPos>();
    move->endPos = {64, 0};
    move->config = Linear(0.5f, 0.25f, 0.125f);
    go->SetActive(true);

    ::Tween::Tween in = move->EffectIn();
    // The second number of the config delays the way in and the third the way out, 0.25 s against
    // 0.125 s.
    EXPECT_EQ(in.Delay(), 0.25f);
    ::Tween::Tween out = move->EffectOut();
    EXPECT_EQ(out.Delay(), 0.125f);
    // Both tweens now act on the same rectangle. The fade kills its earlier tween at this point,
    // but here stopping it is left to the caller, who holds the handle.
    EXPECT_TRUE(in.IsActive()); // not kept, so not killed
}

TEST_F(SimpleEffectTweenTest, MoveWithPosWithoutARectangleReturnsNone) {
    // A bare object instead of a Panel, so there is no RectTransform to move.
    GameObject* go = GameObject::Create("Plain");
    auto* move = go->AddComponent<SimpleMoveEffect_WithPos>();
    EXPECT_FALSE(move->EffectIn().IsActive());
    EXPECT_FALSE(move->EffectOut().IsActive());
}

} // namespace
