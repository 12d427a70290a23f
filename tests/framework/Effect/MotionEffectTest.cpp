/*
 * Drives the camera, transform, text and timer effects through simulated frames and compares what
 * they write with values worked out by hand. A test usually builds an object, sets the effect's
 * public fields, activates it, steps the world a known number of frames and then reads the
 * transform, label or raise count. Where fields must be in place before the effect enables, the
 * object is built inactive and switched on last. Frame counts stand for time throughout: 64 frames
 * are one second, so checks can sit on the exact frame of a change and on the one before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Data/ShakeTweenConfig.h"
#include "framework/Runtime/Effect/CameraShakeEffect.h"
#include "framework/Runtime/Effect/SimpleFloatingEffect.h"
#include "framework/Runtime/Effect/SimpleFloatingEffectXYZ.h"
#include "framework/Runtime/Effect/SimpleFlowEffect.h"
#include "framework/Runtime/Effect/SimpleRotateEffect.h"
#include "framework/Runtime/Effect/SimpleShakeEffect.h"
#include "framework/Runtime/Effect/SimpleStepRotateEffect.h"
#include "framework/Runtime/Effect/SimpleTextEffect.h"
#include "framework/Runtime/Effect/SimpleTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using namespace Brasko::Effect;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Steps are 1/64 s, so the times below are whole numbers of frames.
struct MotionFixture : ::testing::Test {
    // GoogleTest constructs a new fixture for each test, so a test starts with its own world and
    // leaves no objects for the next one.
    Engine::Testing::HeadlessWorld world;

    // Built switched off, so that fields are set before the object wakes.
    static GameObject* Inactive(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
};

// Each axis has its own limit, and the 1e-4 slack absorbs float rounding. An axis with strength 0
// must therefore stay practically still.
void ExpectWithin(Vector3 offset, Vector3 strength, const char* what) {
    EXPECT_LE(std::fabs(offset.x), strength.x + 1e-4f) << what;
    EXPECT_LE(std::fabs(offset.y), strength.y + 1e-4f) << what;
    EXPECT_LE(std::fabs(offset.z), strength.z + 1e-4f) << what;
}

using ShakeTest = MotionFixture;

// The 0.5 s shake lasts 32 frames, which is the length of the loop. Two more frames let it finish
// before the position is compared exactly with the rest position.
TEST_F(ShakeTest, CameraShakeMovesTheMainCameraWithinItsStrengthAndBackToRest) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->AddComponent<Engine::Camera>();
    const Vector3 rest{1, 2, -10};
    camObject->GetTransform()->SetPosition(rest);
    auto* shake = GameObject::Create("Shaker")->AddComponent<CameraShakeEffect>();
    shake->duration = 0.5f;
    shake->strength = 0.25f;

    shake->DoShake();
    bool moved = false;
    for (int i = 0; i < 32; ++i) {
        world.StepFrames(1);
        const Vector3 offset = camObject->GetTransform()->Position() - rest;
        // Without this flag the test would also pass for a shake that never moves the camera,
        // since a zero offset lies within the strength.
        moved = moved || offset != Vector3{};
        ExpectWithin(offset, {0.25f, 0.25f, 0.25f}, "camera");
    }
    EXPECT_TRUE(moved);
    world.StepFrames(2);
    EXPECT_EQ(camObject->GetTransform()->Position(), rest);
}

// With no tagged camera in the world, the shake has to return without logging an error. The fields
// changed first show that Reset overwrites values rather than finding them already at their
// defaults.
TEST_F(ShakeTest, CameraShakeWithoutAMainCameraDoesNothingAndResetRestoresTheDefaults) {
    auto* shake = GameObject::Create("Shaker")->AddComponent<CameraShakeEffect>();
    shake->duration = 3.0f;
    shake->vibrato = 2;
    shake->randomnessMode = ::Tween::ShakeRandomnessMode::Harmonic;
    shake->DoShake();
    world.StepFrames(2);
    EXPECT_TRUE(world.Errors().empty());

    shake->Reset();
    EXPECT_EQ(shake->duration, 1.0f);
    EXPECT_EQ(shake->strength, 1.0f);
    EXPECT_EQ(shake->vibrato, 30);
    EXPECT_EQ(shake->randomness, 90.0f);
    EXPECT_TRUE(shake->fadeOut);
    EXPECT_EQ(shake->randomnessMode, ::Tween::ShakeRandomnessMode::Full);
}

TEST_F(ShakeTest, SimpleShakeUsesThePresetPerAxisWithoutItsDelayAndReturnsTheTween) {
    Brasko::Data::ShakeTweenConfig preset;
    preset.duration = 0.5f;
    // Three different strengths tell the axes apart: x may move by 2, y by 0.5 and z not at all.
    preset.strength = {2, 0.5f, 0};
    preset.vibrato = 20;
    // Far longer than the 34 frames stepped below. If the delay were applied, the target would not
    // move in the loop and the moved check would fail.
    preset.delay = 5.0f;
    GameObject* target = GameObject::Create("Target");
    target->GetTransform()->SetLocalPosition({3, 4, 5});
    auto* shake = GameObject::Create("Shaker")->AddComponent<SimpleShakeEffect>();
    shake->target = target->GetTransform();
    shake->tweenConfig = &preset;

    ::Tween::Tween tween = shake->DoShake();
    ASSERT_TRUE(tween.IsActive());
    EXPECT_EQ(tween.Delay(), 0.0f);
    bool moved = false;
    for (int i = 0; i < 32; ++i) {
        world.StepFrames(1);
        const Vector3 offset = target->GetTransform()->LocalPosition() - Vector3{3, 4, 5};
        moved = moved || offset != Vector3{};
        ExpectWithin(offset, preset.strength, "target");
    }
    EXPECT_TRUE(moved);
    world.StepFrames(2);
    EXPECT_EQ(target->GetTransform()->LocalPosition(), (Vector3{3, 4, 5}));

    // With the target cleared there is nothing to shake, and the caller gets an inactive tween
    // back instead of an error.
    shake->target = {};
    EXPECT_FALSE(shake->DoShake().IsActive());
}

using FloatingTest = MotionFixture;

// Height is the curve value times 10. At frame 32 the time is 0.5 s, the curve gives 0.5 and the
// height is 5; frame 160 is 2.5 s, which wraps to 0.5 s and gives 5 again.
TEST_F(FloatingTest, BobSetsTheHeightFromTheCurveAndWrapsEveryTwoDurations) {
    struct Case {
        const char* name;
        bool rect;
        float offset;
        // Frames must be in ascending order, because the loop steps by the difference from the
        // previous entry.
        std::vector<std::pair<int, float>> heights; // frames since start, expected height
    };
    // The default curve goes 0 -> 1 -> 0 over 0..2 with flat keys: 0.5 half way up and half way down,
    // 0.84375 a quarter past the top. The enable writes curve(0), whatever the offset.
    for (const Case& c :
         {Case{
              "local position", false, 0.0f, {{32, 5.0f}, {64, 10.0f}, {96, 5.0f}, {128, 0.0f}, {160, 5.0f}}},
          Case{"anchored position", true, 0.0f, {{32, 5.0f}, {64, 10.0f}, {128, 0.0f}}},
          Case{"an offset shifts the curve, not the enable",
               false,
               1.0f,
               {{0, 0.0f}, {16, 8.4375f}, {64, 0.0f}}}}) {
        GameObject* go = Inactive(c.name);
        if (c.rect)
            go->AddComponent<Engine::UI::RectTransform>();
        auto* bob = go->AddComponent<SimpleFloatingEffect>();
        bob->height = 10.0f;
        bob->duration = 1.0f;
        // An offset of 1 starts the cycle at the top: frame 16 reads the curve at 1.25, so 0.84375
        // * 10 = 8.4375, and frame 64 reads it at 2, where it is back to 0.
        bob->offset = c.offset;
        bob->localPos = {3, 0, 1}; // authored: the enable writes it before the start reads it back
        go->SetActive(true);
        int frames = 0;
        for (const auto& [at, height] : c.heights) {
            world.StepFrames(at - frames);
            frames = at;
            const Vector3 local = go->GetTransform()->LocalPosition();
            const float y =
                c.rect ? go->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().y : local.y;
            EXPECT_NEAR(y, height, 1e-4f) << c.name << " at frame " << at;
            // The bob changes the height alone, so x keeps the authored 3 in both the local and
            // the anchored form.
            EXPECT_EQ(c.rect ? go->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().x : local.x,
                      3.0f)
                << c.name;
        }
    }
}

// The position is the start plus moveAmount times the curve. At frame 16 the amount is 0.15625, so
// x is 1 + 1.25 = 2.25 and y is 2 - 2.5 = -0.5, while z has no movement and stays exactly 3.
TEST_F(FloatingTest, XyzMovesFromItsStartByTheCurveAndComesBackAfterTwoDurations) {
    GameObject* go = Inactive("Drift");
    go->GetTransform()->SetLocalPosition({1, 2, 3});
    auto* drift = go->AddComponent<SimpleFloatingEffectXYZ>();
    drift->moveAmount = {8, -16, 0};
    go->SetActive(true);
    struct Mark {
        int frames;
        float amount;
    };
    int frames = 0;
    // The default ease-in-out curve: 0.15625 at a quarter, 1 from the end of the first duration on.
    for (const Mark& m : {Mark{16, 0.15625f}, Mark{64, 1.0f}, Mark{96, 1.0f}, Mark{128, 0.0f}}) {
        // Marks count from activation, so just the frames since the previous mark are stepped.
        // Frame 96 lies in the second duration, where the curve holds its end value until the wrap
        // at frame 128.
        world.StepFrames(m.frames - frames);
        frames = m.frames;
        const Vector3 p = go->GetTransform()->LocalPosition();
        EXPECT_NEAR(p.x, 1 + 8 * m.amount, 1e-4f) << m.frames;
        EXPECT_NEAR(p.y, 2 - 16 * m.amount, 1e-4f) << m.frames;
        EXPECT_EQ(p.z, 3.0f);
    }
}

// Both ends of the speed range are 2, which fixes the speed: 2.5 s cover 5 of the 10 units. The
// further 3 s would cover 6 more, so a restart must fall inside the loop.
TEST_F(MotionFixture, FlowDriftsToItsEndAndRestartsFromItsStart) {
    struct Case {
        const char* name;
        bool useLocalPos;
        Vector3 parentAt;
    };
    for (const Case& c : {Case{"world", false, {}}, Case{"local under a moved parent", true, {100, 50, 0}}}) {
        // In the local case the parent sits at x = 100, so an effect writing world positions would
        // show up as a local x that is off by 100.
        GameObject* parent = GameObject::Create("Parent");
        parent->GetTransform()->SetPosition(c.parentAt);
        GameObject* go = GameObject::Create(c.name, parent);
        // Switched off by hand before the component is added, because Inactive takes no parent.
        go->SetActive(false);
        auto* flow = go->AddComponent<SimpleFlowEffect>();
        flow->useLocalPos = c.useLocalPos;
        flow->startPos = {0, 0, 0};
        flow->endPos = {10, 0, 0};
        flow->speedRange = {2, 2}; // 1/32 a frame
        go->SetActive(true);
        // Reads x in the same space the effect is told to work in.
        auto along = [&] {
            return c.useLocalPos ? go->GetTransform()->LocalPosition().x : go->GetTransform()->Position().x;
        };
        world.StepSeconds(2.5);
        EXPECT_NEAR(along(), 5.0f, 1e-4f) << c.name;
        float furthest = 0.0f;
        bool restarted = false;
        for (int i = 0; i < 64 * 3; ++i) {
            world.StepFrames(1);
            furthest = std::max(furthest, along());
            restarted = restarted || along() < 1.0f;
        }
        EXPECT_TRUE(restarted) << c.name;
        // Reaching the end and restarting happen in the same frame, so 10 itself is not seen. The
        // last position before the restart is one step short of it, 10 - 1/32 = 9.96875.
        EXPECT_LT(furthest, 10.0f) << c.name;
        EXPECT_GT(furthest, 9.9f) << c.name;
        EXPECT_EQ(go->GetTransform()->LocalPosition().y, 0.0f) << c.name;
    }
}

// 45 degrees times a multiplier of 2 is 90 degrees per second: 45 after half a second and 135
// after one and a half.
TEST_F(MotionFixture, RotateTurnsBySpeedTimesMultiplierPerSecond) {
    GameObject* go = GameObject::Create("Spinner");
    auto* spin = go->AddComponent<SimpleRotateEffect>();
    spin->speedX = 0.0f;
    spin->speedY = 0.0f;
    spin->speedZ = 45.0f;
    spin->multiplier = 2.0f;
    world.StepSeconds(0.5);
    EXPECT_NEAR(go->GetTransform()->LocalEulerAngles().z, 45.0f, 1e-2f);
    world.StepSeconds(1.0);
    EXPECT_NEAR(go->GetTransform()->LocalEulerAngles().z, 135.0f, 1e-2f);
}

TEST_F(MotionFixture, StepRotateShowsAThenBThenAForAnIntervalEach) {
    GameObject* go = Inactive("Stepper");
    auto* step = go->AddComponent<SimpleStepRotateEffect>();
    step->rotationA = {0, 0, 10};
    step->rotationB = {0, 0, 80};
    step->interval = 1.0f;
    go->SetActive(true);
    struct Mark {
        int frames;
        float z;
    };
    int frames = 0;
    // The marks sit on both sides of a switch: frame 63 still shows A and frame 64 shows B, frame
    // 127 still shows B and frame 128 shows A again.
    for (const Mark& m :
         {Mark{1, 10}, Mark{63, 10}, Mark{64, 80}, Mark{127, 80}, Mark{128, 10}, Mark{192, 80}}) {
        world.StepFrames(m.frames - frames);
        frames = m.frames;
        EXPECT_NEAR(go->GetTransform()->EulerAngles().z, m.z, 1e-3f) << "frame " << m.frames;
    }
}

struct TextFixture : MotionFixture {
    GameObject* go = nullptr;
    SimpleTextEffect* cycler = nullptr;
    Engine::UI::Label* label = nullptr;

    // May be called more than once in a test; the pointers then refer to the newest object. The
    // label stays null when none is wanted.
    void Make(std::vector<std::string> texts, bool withLabel = true) {
        go = Inactive("Dots");
        go->AddComponent<Engine::UI::RectTransform>();
        label = withLabel ? go->AddComponent<Engine::UI::Label>() : nullptr;
        cycler = go->AddComponent<SimpleTextEffect>();
        cycler->textList = std::move(texts);
        cycler->interval = 0.125f; // 8 frames
        go->SetActive(true);
    }
};

// With the time scale at 0, scaled time stands still, so a cycle that counted it would stay on the
// first text. Five changes go past the end of the list: change 3 shows the first text again.
TEST_F(TextFixture, CyclesThroughTheTextsOnRealTimeEvenWhileTimeIsPaused) {
    Make({".", "..", "..."});
    Engine::Time::SetTimeScale(0.0f);
    EXPECT_EQ(label->Text(), ".");
    const char* texts[] = {".", "..", "..."};
    for (int change = 1; change <= 5; ++change) {
        world.StepFrames(7);
        EXPECT_EQ(label->Text(), texts[(change - 1) % 3]) << "before change " << change;
        world.StepFrames(1);
        EXPECT_EQ(label->Text(), texts[change % 3]) << "at change " << change;
    }
    // The time scale is set through a static call and is not part of this fixture, so it is put
    // back before the test ends.
    Engine::Time::SetTimeScale(1.0f);
}

// Three different texts make the restart visible: had the cycle gone on from where it was, the
// label would read "c" eight frames after the second activation.
TEST_F(TextFixture, ReEnablingShowsTheLastTextWhileTheCycleStartsOverFromTheFirst) {
    Make({"a", "b", "c"});
    world.StepFrames(8);
    EXPECT_EQ(label->Text(), "b");
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(label->Text(), "b"); // as authored: the entry shown last
    world.StepFrames(8);
    EXPECT_EQ(label->Text(), "b"); // id went back to 0, so the next entry is 1 again
    world.StepFrames(8);
    EXPECT_EQ(label->Text(), "c");
}

// Each call leaves out one requirement. The component is already disabled when Make returns,
// before a frame has run, and 16 further frames, two intervals, log no error.
TEST_F(TextFixture, DisablesItselfWithoutALabelOrTexts) {
    Make({}, true);
    EXPECT_FALSE(cycler->Enabled());
    Make({"a"}, false);
    EXPECT_FALSE(cycler->Enabled());
    world.StepFrames(16);
    EXPECT_TRUE(world.Errors().empty());
}

// One timer run: its settings, how many frames to step, and how many raises are expected by then.
struct TimerCase {
    const char* name;
    float time;
    bool loop;
    int frames;
    int raised;
};

class SimpleTimerRuns : public MotionFixture, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SimpleTimerRuns, RaisesOnTimeAsOftenAsItsSettingsSay) {
    const TimerCase& c = GetParam();
    GameObject* go = Inactive("Timer");
    auto* timer = go->AddComponent<Brasko::Effect::SimpleTimer>();
    timer->time = c.time;
    timer->loop = c.loop;
    int raised = 0;
    // Subscribed while the object is still inactive, so no raise can be missed.
    Engine::Subscription sub = timer->onTime.AddListener([&] { ++raised; });
    go->SetActive(true);
    world.StepFrames(c.frames);
    EXPECT_EQ(raised, c.raised) << c.name;
}

// Frames 63 and 64 pin the moment of the raise: 63/64 s is too early and 64/64 s is on time. The
// run of 320 frames shows that a timer without loop stays silent afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleTimerRuns,
    ::testing::Values(TimerCase{"not yet", 1.0f, false, 63, 0},
                      TimerCase{"once at one second", 1.0f, false, 64, 1},
                      TimerCase{"and not again", 1.0f, false, 64 * 5, 1},
                      TimerCase{"looping every second", 1.0f, true, 64 * 3, 3},
                      // 1.28 frames a period: carrying the overshoot gives 49 raises in 63 frames, where
                      // starting each period from 0 would give one every second frame (31).
                      TimerCase{"looping carries the overshoot", 0.02f, true, 63, 49}));

// Runs on the default period, which the first 64 frames show to be one second. After the toggle,
// 63 frames raise nothing and the 64th does, so a full period is counted from the second
// activation.
TEST_F(MotionFixture, TimerStartsOverWhenEnabledAgain) {
    GameObject* go = GameObject::Create("Timer");
    auto* timer = go->AddComponent<Brasko::Effect::SimpleTimer>();
    int raised = 0;
    Engine::Subscription sub = timer->onTime.AddListener([&] { ++raised; });
    world.StepFrames(64);
    EXPECT_EQ(raised, 1);
    go->SetActive(false);
    go->SetActive(true);
    world.StepFrames(63);
    EXPECT_EQ(raised, 1);
    world.StepFrames(1);
    EXPECT_EQ(raised, 2);
}

} // namespace
