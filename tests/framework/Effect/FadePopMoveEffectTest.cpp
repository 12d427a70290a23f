/*
 * Drives the fade, pop, move, slide, blink and warn effects frame by frame and checks alpha,
 * scale, position and active state at exact times. Most tests build an inactive panel, configure
 * the effect on it, then enable it or call the effect directly, because several effects act as
 * soon as their object is enabled. Begin marks the start of the timing, and the world is then
 * stepped to a chosen moment. In the linear configs the arguments are duration, delay A and delay
 * B; A precedes showing and B precedes hiding, except in the slide, which uses A for both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Effect/SimpleBlinkEffect.h"
#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "framework/Runtime/Effect/SimpleMoveEffect.h"
#include "framework/Runtime/Effect/SimplePopEffect.h"
#include "framework/Runtime/Effect/SimpleWarnEffect.h"
#include "framework/Runtime/Effect/UISlideEffect.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/EffectRig.h"

using namespace Brasko::Effect;
using Brasko::Data::EasePairTweenConfig;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::CanvasGroup;
using Engine::UI::RectTransform;

namespace {

// Steps are 1/64 s, so the times below are whole numbers of frames and linear values are exact.
constexpr float Frame = 1.0f / 64.0f;

// Joins the shared rig, which supplies the world and the Panel, Marker, Linear and Begin helpers,
// to a gtest fixture. Each test gets a fresh one.
struct EffectFixture : ::testing::Test, Engine::Testing::EffectRig {
    static float Alpha(GameObject* go) { return go->GetComponent<CanvasGroup>()->Alpha(); }
};

using SimpleFadeEffectTest = EffectFixture;

TEST_F(SimpleFadeEffectTest, FadeOutWithClearOnAnInactiveObjectTurnsItOnAtOneFadesAndTurnsItOff) {
    GameObject* go = Panel();
    auto* fade = go->AddComponent<SimpleFadeEffect>();
    fade->config = Linear(1.0f, 0.0f, 0.5f);
    // Neither end of the fade, so the jump to 1 below can only come from the clear argument.
    go->GetComponent<CanvasGroup>()->SetAlpha(0.2f);

    fade->FadeOut(true);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(Alpha(go), 1.0f);
    Begin();
    world.StepSeconds(0.5);
    EXPECT_EQ(Alpha(go), 1.0f); // delay B
    world.StepSeconds(0.5);
    // Half a second into the one-second fade, after the half second of delay.
    EXPECT_FLOAT_EQ(Alpha(go), 0.5f);
    // Stops one frame before the end, at 1.5 s less 1/64 s, to show that the object is switched
    // off on the final frame and not earlier.
    world.StepSeconds(0.5 - Frame);
    EXPECT_TRUE(go->ActiveSelf());
    world.StepFrames(1);
    EXPECT_EQ(Alpha(go), 0.0f);
    EXPECT_FALSE(go->ActiveSelf());
}

// alphaAtOnce is read straight after enabling, before any frame has run; alphaAfter and
// activeAfter are read 0.75 s later.
struct StartFadeCase {
    const char* name;
    FadeMode mode;
    float alphaAtOnce;
    float alphaAfter;
    bool activeAfter;
};

class SimpleFadeEffectStart : public EffectFixture, public ::testing::WithParamInterface<StartFadeCase> {};

TEST_P(SimpleFadeEffectStart, PlaysItsStartModeWhenEnabled) {
    const StartFadeCase& c = GetParam();
    GameObject* go = Panel();
    auto* fade = go->AddComponent<SimpleFadeEffect>();
    // A fade in takes 0.25 + 0.5 = 0.75 s and a fade out 0.125 + 0.5 = 0.625 s, so both have
    // finished when the test looks again.
    fade->config = Linear(0.5f, 0.25f, 0.125f);
    fade->startFadeMode = c.mode;
    go->GetComponent<CanvasGroup>()->SetAlpha(0.5f);

    go->SetActive(true);
    EXPECT_EQ(Alpha(go), c.alphaAtOnce) << c.name;
    Begin();
    world.StepSeconds(0.75);
    EXPECT_EQ(Alpha(go), c.alphaAfter) << c.name;
    EXPECT_EQ(go->ActiveSelf(), c.activeAfter) << c.name;
}

// In first clears alpha to 0 and Out first sets it to 1. None leaves the 0.5 set by the test
// untouched throughout.
INSTANTIATE_TEST_SUITE_P(Modes, SimpleFadeEffectStart,
                         ::testing::Values(StartFadeCase{"in", FadeMode::In, 0.0f, 1.0f, true},
                                           StartFadeCase{"out", FadeMode::Out, 1.0f, 0.0f, false},
                                           StartFadeCase{"none", FadeMode::None, 0.5f, 0.5f, true}));

TEST_F(SimpleFadeEffectTest, ToggleFadesFromTheCurrentAlphaAndDisablingKillsTheFade) {
    GameObject* go = Panel();
    go->SetActive(true);
    auto* fade = go->AddComponent<SimpleFadeEffect>();
    fade->config = Linear(0.5f);
    go->GetComponent<CanvasGroup>()->SetAlpha(0.5f);

    fade->ToggleFadeEffect(true);
    EXPECT_EQ(Alpha(go), 0.5f); // no clearing
    Begin();
    world.StepSeconds(0.25);
    // The fade covers the remaining 0.5 of alpha in 0.5 s, so half the time adds 0.25.
    EXPECT_FLOAT_EQ(Alpha(go), 0.75f);
    // Disabling kills the fade, and enabling again must not resume it. The 0.5 s that follows
    // would be enough to reach 1 if it were still running.
    go->SetActive(false);
    go->SetActive(true);
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(go), 0.75f); // killed where it stood
}

using SimplePopEffectTest = EffectFixture;

TEST_F(SimplePopEffectTest, DefaultSettingsPopInEveryTimeTheObjectIsEnabled) {
    GameObject* go = Panel();
    auto* pop = go->AddComponent<SimplePopEffect>();
    pop->config = Linear(0.5f);
    const Vector3 tiny = pop->disabledScale;
    // The second round starts from a panel left at full scale, so finding the tiny scale again
    // shows that each enable replays the whole effect.
    for (int round = 0; round < 2; ++round) {
        go->SetActive(true);
        Begin();
        EXPECT_EQ(go->GetTransform()->LocalScale(), tiny) << "round " << round;
        world.StepSeconds(0.5);
        EXPECT_EQ(go->GetTransform()->LocalScale(), Vector3::One()) << "round " << round;
        go->SetActive(false);
    }
}

TEST_F(SimplePopEffectTest, EffectOutShrinksThenSwitchesOffAndIsNoneOnAnInactiveObject) {
    GameObject* go = Panel();
    auto* pop = go->AddComponent<SimplePopEffect>();
    pop->config = Linear(0.5f, 0.0f, 0.25f);
    // Without this, enabling the object would start a pop in of its own alongside the EffectOut
    // under test.
    pop->startMode = FadeMode::None;
    pop->disabledScale = {0.5f, 0.5f, 0.5f};
    // On an inactive object there is nothing to shrink, so the returned sequence is an inactive
    // one and not a null to guard against.
    EXPECT_FALSE(pop->EffectOut().IsActive());

    go->SetActive(true);
    ::Tween::Sequence out = pop->EffectOut();
    ASSERT_TRUE(out.IsActive());
    Begin();
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, 0.75f); // 0.25 s delay B, then half way
    // Delay and shrink together take 0.25 + 0.5 = 0.75 s, and this stops one frame before that.
    world.StepSeconds(0.25 - Frame);
    EXPECT_TRUE(go->ActiveSelf());
    world.StepFrames(1);
    EXPECT_EQ(go->GetTransform()->LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(SimplePopEffectTest, SequenceDiesWithItsObject) {
    GameObject* go = Panel();
    auto* pop = go->AddComponent<SimplePopEffect>();
    pop->config = Linear(0.5f);
    go->SetActive(true);
    ::Tween::Sequence in = pop->EffectIn();
    Begin();
    Engine::Destroy(go);
    // The sequence is checked only after frames have run, since Destroy, unlike DestroyImmediate,
    // does not act at once.
    world.StepFrames(2);
    EXPECT_FALSE(in.IsActive());
}

struct MoveCase {
    const char* name;
    SimpleMoveEffect::AutoStart mode;
    Vector2 atOnce;
    Vector2 atEnd;
};

class SimpleMoveEffectStart : public EffectFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SimpleMoveEffectStart, PlacesAtAMarkerAndSlidesToTheOther) {
    const MoveCase& c = GetParam();
    GameObject* go = Panel();
    // A position that belongs to neither marker, so the "off" case can show that the effect never
    // touched the object.
    go->GetComponent<RectTransform>()->SetAnchoredPosition({1, 1});
    auto* move = go->AddComponent<SimpleMoveEffect>();
    move->startPos = Marker({0, -64});
    move->endPos = Marker({0, 64});
    // Moving in ends at 0.25 + 0.5 = 0.75 s and moving out at 0.125 + 0.5 = 0.625 s, both within
    // the time stepped below.
    move->config = Linear(0.5f, 0.25f, 0.125f);
    move->autoStartMode = c.mode;

    go->SetActive(true);
    auto* rt = go->GetComponent<RectTransform>();
    EXPECT_EQ(rt->AnchoredPosition(), c.atOnce) << c.name;
    Begin();
    world.StepSeconds(0.75);
    EXPECT_EQ(rt->AnchoredPosition(), c.atEnd) << c.name;
}

// In jumps to startPos and slides to endPos; Out does the reverse. The jump happens on enabling,
// before the delay has passed.
INSTANTIATE_TEST_SUITE_P(
    Modes, SimpleMoveEffectStart,
    ::testing::Values(MoveCase{"off", SimpleMoveEffect::AutoStart::False, {1, 1}, {1, 1}},
                      MoveCase{"in", SimpleMoveEffect::AutoStart::In, {0, -64}, {0, 64}},
                      MoveCase{"out", SimpleMoveEffect::AutoStart::Out, {0, 64}, {0, -64}}));

TEST_F(EffectFixture, SimpleMoveEffectWithoutARectangleReturnsNone) {
    // Created directly and not through Panel, so the object has no RectTransform to move. Both
    // directions must then return an inactive tween instead of failing.
    auto* move = GameObject::Create("Plain")->AddComponent<SimpleMoveEffect>();
    move->endPos = Marker({0, 64});
    EXPECT_FALSE(move->EffectIn().IsActive());
    EXPECT_FALSE(move->EffectOut().IsActive());
}

// Counts how often its object is switched off.
class DisableProbe : public Engine::Behaviour {
public:
    int disables = 0;

protected:
    void OnDisable() override { ++disables; }
};

struct SlideFixture : EffectFixture {
    GameObject* go = nullptr;
    UISlideEffect* slide = nullptr;

    // Builds a new panel on each call and points go and slide at it, so a test may call this
    // repeatedly. Everything is configured before SetActive, because waking reads showOnStart and
    // places the object at a marker. Delay B is 0.375, a value that no test uses for delay A, so
    // its use would show up in the timing.
    void Make(bool showOnStart, float delayA) {
        go = Panel("Slide");
        slide = go->AddComponent<UISlideEffect>();
        slide->config = Linear(0.5f, delayA, 0.375f);
        slide->showPos = Marker({0, 0});
        slide->hidePos = Marker({-128, 0});
        slide->showOnStart = showOnStart;
        go->SetActive(true);
    }
    Vector2 At() const { return go->GetComponent<RectTransform>()->AnchoredPosition(); }
};

TEST_F(SlideFixture, WakesAtTheStartMarkerOnOrOff) {
    for (bool showOnStart : {true, false}) {
        Make(showOnStart, 0.0f);
        EXPECT_EQ(go->ActiveSelf(), showOnStart);
        // The object is at its marker even when it has switched itself off on waking.
        EXPECT_EQ(At(), showOnStart ? Vector2(0, 0) : Vector2(-128, 0));
    }
}

TEST_F(SlideFixture, ShowDuringAHideCompletesTheHideThenSlidesInFromTheHiddenMarker) {
    Make(true, 0.0f);
    slide->Hide();
    Begin();
    world.StepSeconds(0.25);
    // Halfway through the 0.5 s hide from 0 to -128.
    EXPECT_EQ(At(), Vector2(-64, 0));

    // The hide is completed first, switching the object off; the show switches it on again.
    auto* probe = go->AddComponent<DisableProbe>();
    ::Tween::Tween show = slide->Show();
    // The probe was added after the slide began, so the single count belongs to completing the
    // hide. The active state alone could not show this, as the object is on again by now.
    EXPECT_EQ(probe->disables, 1);
    EXPECT_TRUE(show.IsActive());
    EXPECT_TRUE(go->ActiveSelf());
    // The show starts from the hidden marker, not from the -64 where the hide was interrupted.
    EXPECT_EQ(At(), Vector2(-128, 0));
    Begin();
    world.StepSeconds(0.25);
    EXPECT_EQ(At(), Vector2(-64, 0));
    world.StepSeconds(0.25);
    EXPECT_EQ(At(), Vector2(0, 0));
    EXPECT_TRUE(go->ActiveSelf());
}

TEST_F(SlideFixture, DelayAServesBothDirectionsAndHidingSwitchesOff) {
    struct Case {
        float delayA;
        float expectedDelay;
    };
    for (const Case& c : {Case{0.25f, 0.25f}, Case{0.0f, 0.0f}}) {
        Make(true, c.delayA);
        EXPECT_EQ(slide->Show().Delay(), c.expectedDelay);
        ::Tween::Tween hide = slide->Hide();
        EXPECT_EQ(hide.Delay(), c.expectedDelay); // delay B is never used
        Begin();
        // With delay A at 0.25 the hide ends at 0.75 s. Had delay B been used it would end at
        // 0.875 s and the object would still be on and moving.
        world.StepSeconds(c.expectedDelay + 0.5f);
        EXPECT_EQ(At(), Vector2(-128, 0));
        EXPECT_FALSE(go->ActiveSelf());
    }
}

// loopCount is the number of full down-and-up cycles, with -1 for endless; running tells whether
// the sequence should still be active after the given seconds.
struct BlinkCase {
    const char* name;
    int loopCount;
    double seconds;
    float alpha;
    bool running;
};

class SimpleBlinkEffectLoops : public EffectFixture, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(SimpleBlinkEffectLoops, BlinksDownAndUpOncePerDuration) {
    const BlinkCase& c = GetParam();
    GameObject* go = Panel();
    auto* blink = go->AddComponent<SimpleBlinkEffect>();
    blink->config = Linear(1.0f);
    blink->playOnStart = true;
    blink->loopCount = c.loopCount;
    blink->minAlpha = 0.25f;
    go->GetComponent<CanvasGroup>()->SetAlpha(1.0f);

    go->SetActive(true);
    ::Tween::Sequence seq = blink->Blink();
    // Enabling has already started a blink through playOnStart, and the explicit Blink call gives
    // the test a handle. The times below count from here.
    Begin();
    world.StepSeconds(c.seconds);
    EXPECT_FLOAT_EQ(Alpha(go), c.alpha) << c.name;
    EXPECT_EQ(seq.IsActive(), c.running) << c.name;
}

// One cycle lasts 1 s: half a second down from 1 to 0.25, then half a second up. A quarter second
// gives 1 - 0.75 / 2 = 0.625, and 10.5 s is ten cycles plus a way down, so 0.25. Two loops reach
// their second bottom at 1.5 s and finish at 2 s on full alpha.
INSTANTIATE_TEST_SUITE_P(Cases, SimpleBlinkEffectLoops,
                         ::testing::Values(BlinkCase{"down half way", -1, 0.25, 0.625f, true},
                                           BlinkCase{"at the bottom after half", -1, 0.5, 0.25f, true},
                                           BlinkCase{"up again after a cycle", -1, 1.0, 1.0f, true},
                                           BlinkCase{"endless goes on", -1, 10.5, 0.25f, true},
                                           BlinkCase{"two loops, second bottom", 2, 1.5, 0.25f, true},
                                           BlinkCase{"two loops end at the top", 2, 2.0, 1.0f, false},
                                           BlinkCase{"and stay there", 2, 3.5, 1.0f, false}));

TEST_F(EffectFixture, BlinkStopsWhenTheObjectIsDisabled) {
    GameObject* go = Panel();
    go->SetActive(true);
    auto* blink = go->AddComponent<SimpleBlinkEffect>();
    blink->config = Linear(1.0f);
    ::Tween::Sequence seq = blink->Blink();
    Begin();
    go->SetActive(false);
    EXPECT_FALSE(seq.IsActive());
}

TEST(SimpleWarnEffect, SwingsBetweenTheHalvesOfItsStrengthThenFadesOutAndSwitchesOff) {
    // 0.2 s moves: steps of 1/80 s make each move 16 frames.
    Engine::Testing::HeadlessWorld::Options options;
    options.step = 1.0f / 80.0f;
    Engine::Testing::HeadlessWorld world(options);
    GameObject* go = GameObject::Create("Warn");
    go->SetActive(false);
    go->AddComponent<RectTransform>();
    auto* group = go->AddComponent<CanvasGroup>();
    // Three distinct values, so the checks can show that only x is replaced, by minus half the
    // strength, while y and z are kept.
    go->GetTransform()->SetLocalPosition({7, 3, 2});
    auto* warn = go->AddComponent<SimpleWarnEffect>();
    warn->strength = 20.0f;
    warn->fadeOutTween = {0.0f, 0.4f, ::Tween::Ease::Linear};
    group->SetAlpha(0.4f);

    go->SetActive(true); // it warns whenever enabled
    EXPECT_EQ(go->GetTransform()->LocalPosition(), (Vector3{-10, 3, 2}));
    EXPECT_EQ(group->Alpha(), 1.0f);
    // The first update is at elapsed 0 and moves nothing, so the frame counts below start after
    // it.
    world.StepFrames(1);
    world.StepFrames(8);
    EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 0.0f, 1e-3f); // half way through the first move
    world.StepFrames(8);
    // Each pass checks the end of one 16-frame move and then steps through the next. After the
    // fifth check there are no more moves, so the last 16 frames already belong to the 0.4 s fade.
    for (float expected : {10.0f, -10.0f, 10.0f, -10.0f, 10.0f}) {
        EXPECT_NEAR(go->GetTransform()->LocalPosition().x, expected, 1e-3f);
        EXPECT_EQ(go->GetTransform()->LocalPosition().y, 3.0f);
        world.StepFrames(16);
    }
    // The last 16 frames were the first half of the fade.
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    EXPECT_TRUE(go->ActiveSelf());
    // Sixteen frames of the fade remain. The extra one allows for rounding, as 1/80 s has no exact
    // binary value.
    world.StepFrames(17);
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-6f);
    EXPECT_FALSE(go->ActiveSelf());
}

TEST_F(EffectFixture, WarnOnAnInactiveObjectSwitchesItOnAndWarnsOnceWithoutFadingWhenAskedNotTo) {
    GameObject* go = Panel();
    auto* warn = go->AddComponent<SimpleWarnEffect>();
    warn->strength = 4.0f;
    warn->vibrateCount = 4;
    // Turns off both the closing fade and the switching off, which is why alpha is still 1 at the
    // end.
    warn->disableOnEnd = false;
    warn->DoWarn();
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(go->GetTransform()->LocalPosition().x, -2.0f);
    Begin();
    // Moves take 0.2 s each, so one second covers four of them with time to spare.
    world.StepSeconds(1.0);
    // An even count ends on an odd step, at -strength / 2, and the object stays on.
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalPosition().x, -2.0f);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(Alpha(go), 1.0f);
}

} // namespace
