/*
 * These tests drive move, scale, rotate, shake, punch, path and alpha tweens through a headless
 * world that advances 1/64 s per frame. Each test builds its own world first, then an object and a
 * tween, steps a counted number of frames and compares the result with a value worked out by hand.
 * A tween's first update is at time 0, so time t is visible after 1 + 64t frames, and a step count
 * that is off by one samples a different moment. Later StepFrames calls continue from the frame
 * already reached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTweens.h"
#include "support/HeadlessWorld.h"
#include "tests/platform/tween/TweenProbe.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Testing::HeadlessWorld;
using Tween::Ease;
using TweenTest::FloatProbe;
using TweenTest::FrameAt;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(TransformTweens, MoveAndScaleReachTheirEndsThroughTheMiddle) {
    HeadlessWorld world;
    auto* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    auto* go = GameObject::Create("Mover", parent);
    auto* t = go->GetTransform();
    // All three tweens run on one transform, and LocalMove and MoveY both touch y. LocalMove alone
    // would hold y at 0, so the expected 4 and 8 need MoveY, made later, to have the last word
    // each frame while leaving x alone.
    Tween::LocalMove(t, {4, 0, 0}, 0.25f).SetEase(Ease::Linear);
    Tween::Scale(t, 3.0f, 0.25f).SetEase(Ease::Linear);
    Tween::MoveY(t, 8.0f, 0.25f).SetEase(Ease::Linear);
    // Frame 9 is half of the 0.25 s: x is 2 of 4, y is 4 of 8 and scale is midway from 1 to 3. The
    // parent's offset of 10 shows only in the world position, which ends at 10 + 4 = 14.
    world.StepFrames(FrameAt(0.125));
    ExpectNear(t->LocalPosition(), {2, 4, 0});
    ExpectNear(t->LocalScale(), {2, 2, 2});
    world.StepFrames(8);
    ExpectNear(t->Position(), {14, 8, 0});
    ExpectNear(t->LocalScale(), {3, 3, 3});
}

// Fast turns 270 into -90, so a quarter of the way is -22.5. FastBeyond360 keeps the number as
// given, so a quarter of 720 is 180. The end orientations of both modes coincide for 270, which is
// why the points on the way are checked.
TEST(TransformTweens, RotationTurnsTheShortWayOrTheWholeAngle) {
    struct Case {
        const char* name;
        Vector3 end;
        Tween::RotateMode mode;
        float yAtQuarter;
        float yAtHalf;
    };
    const std::vector<Case> cases = {
        {"shortest way to 270 is -90", {0, 270, 0}, Tween::RotateMode::Fast, -22.5f, -45.0f},
        {"whole angle of 720", {0, 720, 0}, Tween::RotateMode::FastBeyond360, 180.0f, 360.0f},
        {"whole angle of 270", {0, 270, 0}, Tween::RotateMode::FastBeyond360, 67.5f, 135.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessWorld world;
        auto* t = GameObject::Create("Turner")->GetTransform();
        Tween::LocalRotate(t, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        world.StepFrames(FrameAt(0.25));
        // The angle between two orientations ignores whole turns, so 360 at the half looks the
        // same as no turn at all. For the 720 case the 180 at the quarter is what proves that the
        // object moved.
        EXPECT_LT(Quaternion::Angle(t->LocalRotation(), Quaternion::Euler(0, c.yAtQuarter, 0)), 0.01f);
        world.StepFrames(16);
        EXPECT_LT(Quaternion::Angle(t->LocalRotation(), Quaternion::Euler(0, c.yAtHalf, 0)), 0.01f);
        // Goes to frame 73, past the end of the one-second tween at frame 65.
        world.StepFrames(40);
        EXPECT_LT(Quaternion::Angle(t->LocalRotation(), Quaternion::Euler(c.end)), 0.01f);
    }
}

TEST(TransformTweens, ADestroyedTargetStopsTheTweenSilently) {
    HeadlessWorld world;
    FloatProbe p;
    auto* go = GameObject::Create("Doomed");
    auto tween = Tween::Move(go->GetTransform(), {5, 0, 0}, 0.5f);
    p.Watch(tween);
    Tween::Sequence::Create()
        .Append(Tween::LocalMove(go->GetTransform(), {1, 0, 0}, 0.25f))
        .AppendCallback(p.Record("after"));
    world.StepFrames(4);
    // Drops the start and play entries of the first frame. The exact comparison below then also
    // proves that the destroyed tween reported neither a completion nor a kill.
    p.log.clear();
    Engine::DestroyImmediate(go);
    // The skipped move still takes up its 0.25 s in the sequence, so the callback comes at frame 1
    // + 16 = 17 as if the object were alive.
    world.StepFrames(40);
    EXPECT_FALSE(tween.IsActive());
    // The sequence is not tied to the object: it runs on, and only its step on the object is skipped.
    EXPECT_EQ(p.log, std::vector<std::string>{"after@17"});
    EXPECT_TRUE(world.Errors().empty());
}

TEST(TransformTweens, SetLinkKillsTheTweenWhenItsObjectIsDestroyed) {
    HeadlessWorld world;
    FloatProbe p;
    auto* holder = GameObject::Create("Holder");
    auto tween = Tween::To(p.Getter(), p.Setter(), 1.0f, 1.0f).SetLink(holder);
    auto seq =
        Tween::Sequence::Create().AppendInterval(1.0f).AppendCallback(p.Record("never")).SetLink(holder);
    world.StepFrames(10);
    Engine::Destroy(holder);
    world.StepFrames(1); // removed at the end of this frame
    // Read only after the frame that removes the holder, since the tween may still write its value
    // during that frame.
    const float stopped = p.value;
    // Runs to frame 91, well past frame 65, where the sequence's one-second interval would have
    // ended and logged "never".
    world.StepFrames(80);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(p.value, stopped);
    EXPECT_TRUE(p.log.empty());
}

TEST(TransformTweens, ShakesStayWithinTheirStrengthAndEndAtRest) {
    struct Case {
        const char* name;
        Tween::ShakeRandomnessMode mode;
        bool fadeOut;
        float randomness;
    };
    const std::vector<Case> cases = {
        {"full, fading", Tween::ShakeRandomnessMode::Full, true, 90.0f},
        {"full, not fading, any direction", Tween::ShakeRandomnessMode::Full, false, 180.0f},
        {"harmonic", Tween::ShakeRandomnessMode::Harmonic, true, 90.0f},
        {"no randomness", Tween::ShakeRandomnessMode::Full, true, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessWorld world;
        auto* t = GameObject::Create("Pivot")->GetTransform();
        const Vector3 rest{3, -2, 1};
        t->SetLocalPosition(rest);
        Tween::ShakeSettings s;
        s.duration = 0.5f;
        s.strength = {0.5f, 0.25f, 0.0f};
        s.vibrato = 20;
        s.randomness = c.randomness;
        s.fadeOut = c.fadeOut;
        s.mode = c.mode;
        auto shake = Tween::ShakePosition(t, s);
        float largest = 0.0f;
        // The 0.5 s shake covers 32 steps, so frames 1 to 32 show times 0 to 31/64 s, all before
        // its end. Frame 33, stepped after the loop, is the one that must land exactly on the rest
        // position.
        for (int i = 0; i < 32; ++i) {
            world.StepFrames(1);
            Vector3 d = t->LocalPosition() - rest;
            // Strength limits each axis separately, in either direction. The small allowance
            // covers rounding when the rest position is subtracted; z has no strength and must not
            // move at all.
            EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
            EXPECT_LE(std::fabs(d.y), 0.25f + 1e-5f);
            EXPECT_EQ(d.z, 0.0f);
            largest = std::max(largest, d.Magnitude());
        }
        // Without this lower limit a shake that never moved would pass every check above.
        EXPECT_GT(largest, 0.05f); // it did shake
        world.StepFrames(1);
        EXPECT_EQ(t->LocalPosition(), rest);
        EXPECT_FALSE(shake.IsActive());
    }
}

TEST(TransformTweens, ASnappedShakeMovesByWholeUnitsAfterItsStartDelay) {
    HeadlessWorld world;
    auto* t = GameObject::Create("Pivot")->GetTransform();
    t->SetLocalPosition({10, 10, 0});
    Tween::ShakeSettings s;
    s.duration = 0.5f;
    s.strength = {3, 3, 0};
    s.snapping = true;
    Tween::ShakePosition(t, s).SetDelay(0.25f);
    // Stops at frame 16, the last one inside the delay. Frame 17 is the shake's time 0, and the 33
    // frames of the loop run through frame 49, where its 0.5 s are over.
    world.StepFrames(FrameAt(0.25) - 1);
    EXPECT_EQ(t->LocalPosition(), Vector3(10, 10, 0));
    for (int i = 0; i < 33; ++i) {
        world.StepFrames(1);
        Vector3 p = t->LocalPosition();
        // The rest position is itself whole, so whole-unit offsets must give whole coordinates.
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(t->LocalPosition(), Vector3(10, 10, 0));
}

TEST(TransformTweens, APunchSwingsOutAndSettlesAtRest) {
    HeadlessWorld world;
    auto* t = GameObject::Create("Button")->GetTransform();
    Tween::PunchSettings s;
    s.punch = {0.5f, 0.5f, 0.5f};
    s.duration = 0.75f; // two swings: out, back past rest, home, 0.25 s each
    s.vibrato = 3;
    s.elasticity = 0.5f;
    Tween::PunchScale(t, s);
    float highest = 1.0f;
    float lowest = 1.0f;
    // One frame at time 0 plus 48 for the 0.75 s. The outward swing ends at 0.25 s, exactly on
    // frame 17, so the peak of 1 + 0.5 is sampled and not missed between frames.
    for (int i = 0; i < 49; ++i) {
        world.StepFrames(1);
        highest = std::max(highest, t->LocalScale().x);
        lowest = std::min(lowest, t->LocalScale().x);
    }
    EXPECT_NEAR(highest, 1.5f, 1e-4f);
    EXPECT_LT(lowest, 1.0f);         // swung past rest
    // The swing back may reach at most punch times elasticity, 0.5 * 0.5 = 0.25 below rest.
    EXPECT_GE(lowest, 1.0f - 0.25f); // but only by the elasticity's share
    EXPECT_EQ(t->LocalScale(), Vector3::One());
    EXPECT_EQ(Tween::PunchOffsets(s).front(), Vector3::Zero());
}

TEST(TransformTweens, APathRunsThroughItsWaypointsAndItsEndCanBeRetargeted) {
    HeadlessWorld world;
    auto* t = GameObject::Create("Walker")->GetTransform();
    // The path starts at the object's own position, the origin, which makes two legs of length 1.
    // Keeping the tween alive after its end is what lets it be retargeted below.
    auto path = Tween::Path(t, {{1, 0, 0}, {1, 1, 0}}, 0.5f).SetAutoKill(false);
    world.StepFrames(FrameAt(0.25));
    ExpectNear(t->Position(), {1, 0, 0}); // half the length is the corner
    world.StepFrames(16);
    ExpectNear(t->Position(), {1, 1, 0});
    path.ChangeEndValue(Vector3{1, 3, 0}, 0.5f).Restart();
    // A restarted tween again spends one frame at time 0 before the 32 frames of its new 0.5 s.
    world.StepFrames(1 + 32);
    ExpectNear(t->Position(), {1, 3, 0});
}

TEST(TransformTweens, ASmoothPathPassesThroughItsWaypoints) {
    HeadlessWorld world;
    auto* t = GameObject::Create("Walker")->GetTransform();
    std::vector<Vector3> seen;
    Tween::Path(t, {{2, 2, 0}, {4, 0, 0}}, 0.5f, Tween::PathType::CatmullRom).OnUpdate([&] {
        seen.push_back(t->Position());
    });
    world.StepFrames(40);
    float nearest = 10.0f;
    for (auto p : seen)
        nearest = std::min(nearest, Vector3::Distance(p, {2, 2, 0}));
    // Positions are sampled once per frame and the waypoint may fall between two samples, so this
    // asks for a near pass, while the end point must match closely.
    EXPECT_LT(nearest, 0.1f);
    ExpectNear(t->Position(), {4, 0, 0});
}

TEST(TransformTweens, AnAlphaTweenKeepsTheColour) {
    HeadlessWorld world;
    Engine::Color c{0.2f, 0.4f, 0.6f, 1.0f};
    Tween::ToAlpha([&] { return c; }, [&](Engine::Color v) { c = v; }, 0.0f, 0.25f).SetEase(Ease::Linear);
    // Eight of the 16 steps are done, so alpha is halfway from 1 to 0; the other channels must
    // come back exactly as they were read.
    world.StepFrames(9);
    EXPECT_EQ(c, Engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
}

} // namespace
