/*
 * Runs cats on a small floor in a headless world and checks how their state machine chooses, times
 * and ends states, and how walking, turning, grabbing and leaving furniture act on it. SetUp seeds
 * the random generator and lays the floor before a test makes its cat. The tests then step frames
 * and read the current state, the timers, the agent and the skeleton's tracks, where track 0 plays
 * the body and track 2 the tail. A frame lasts 1/64 s, which ties the frame counts and step limits
 * to seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "../HouseTestKit.h"

using namespace HouseTest;
using Brasko::Data::Direction;

namespace {

class CatBrainTest : public ::testing::Test {
protected:
    // The fixed seed makes the random draws repeat from run to run, so the checks on shares and
    // ranges give a stable result. The floor has to be there before a cat whose agent is to walk
    // on it.
    void SetUp() override {
        Engine::Random::InitState(20);
        MakeFloor();
    }
    Engine::Testing::HeadlessWorld world;
    // The fixture is built anew for each test, so a test may rewire these shared states, as the
    // walking test does, without touching the others.
    Assets assets;
};

TEST_F(CatBrainTest, WeightedChoiceFollowsWeightsAndCatRestrictions) {
    // These states are told apart by address alone. OnEnd is called on one of them directly, and
    // no case makes the cat enter them.
    CatStateSO a, b, c, from;
    struct Case {
        const char* what;
        CatFlag cat;
        std::vector<CatFSM::Architecture::NextState> next;
        std::map<const CatStateSO*, double> expectedShare; // others never
    };
    // A share is an entry's weight divided by the sum of the usable weights: 0.2 / (0.2 + 0.6) =
    // 0.25. An entry that does not serve the cat drops out of the sum too, so b gets the full
    // share in the second case although its weight is 0.2 against 5.
    const Case cases[] = {
        {"weights 0.2 and 0.6",
         CatFlag::Nabi,
         {{&a, CatFlag::All, 0.2f}, {&b, CatFlag::All, 0.6f}},
         {{&a, 0.25}, {&b, 0.75}}},
        {"an entry for Daisy only never serves Nabi",
         CatFlag::Nabi,
         {{&a, CatFlag::Daisy, 5.0f}, {&b, CatFlag::All, 0.2f}},
         {{&b, 1.0}}},
        {"an entry for Daisy or Nabi serves Nabi",
         CatFlag::Nabi,
         {{&a, CatFlag::Daisy | CatFlag::Nabi, 0.5f}, {&b, CatFlag::All, 0.5f}},
         {{&a, 0.5}, {&b, 0.5}}},
        {"no state, no weight or a negative weight disable an entry",
         CatFlag::Sunny,
         {{nullptr, CatFlag::All, 1.0f},
          {&a, CatFlag::All, 0.0f},
          {&b, CatFlag::All, -1.0f},
          {&c, CatFlag::All, 0.1f}},
         {{&c, 1.0}}},
        {"nothing serves the cat: the state repeats",
         CatFlag::Ash,
         {{&a, CatFlag::Nabi, 1.0f}},
         {{&from, 1.0}}},
        {"no transitions: the state repeats", CatFlag::Ash, {}, {{&from, 1.0}}},
    };
    auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {0, 0, 0});
    // For a share of one half, 4000 draws give a standard deviation of about 0.008, so the
    // tolerance of 0.03 leaves more than three deviations of room. Fewer draws would need a wider
    // tolerance.
    constexpr int Draws = 4000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cat->catType = c.cat;
        from.nextStates = c.next;
        std::map<const CatStateSO*, int> counts;
        for (int i = 0; i < Draws; ++i)
            ++counts[from.OnEnd(*cat)];
        for (const auto& [state, count] : counts)
            EXPECT_TRUE(c.expectedShare.count(state)) << "an unexpected state was chosen";
        // counts[state] yields 0 for a state that was not drawn, so a missing state fails the
        // comparison instead of being passed over.
        for (const auto& [state, share] : c.expectedShare)
            EXPECT_NEAR(counts[state] / double(Draws), share, 0.03);
    }
}

TEST_F(CatBrainTest, OneShotStateEndsWithItsAnimationAndLoopingStateWithinItsRange) {
    CatStateSO oneShot, looping;
    oneShot.animRef = &assets.jumpAnim;
    oneShot.loop = false;
    oneShot.durationRange = {5.0f, 9.0f}; // must not matter
    oneShot.nextStates = {{&looping, CatFlag::All, 1.0f}};
    looping.animRef = &assets.idleAnim;
    looping.loop = true;
    looping.durationRange = {1.0f, 1.5f};
    looping.nextStates = {{&oneShot, CatFlag::All, 1.0f}};

    // The start state is handed to MakeCat and is already running when it returns, so its timer
    // can be read without stepping a frame.
    auto* cat = MakeCat(assets, "Daisy", CatFlag::Daisy, {0, 0, 0}, &oneShot);
    ASSERT_EQ(cat->CurrentState(), &oneShot);
    // The 0.75 s is the length of the jump animation; a time drawn from the duration range would
    // be at least 5 s.
    EXPECT_FLOAT_EQ(cat->GameTimer().TargetTime, 0.75f);
    auto entry = Current(cat, 0);
    ASSERT_TRUE(entry);
    EXPECT_TRUE(Plays(entry, assets.jumpAnim));
    EXPECT_FALSE(entry->Loop());

    // The bound of 1000 frames makes a state that does not end fail the count below instead of
    // hanging the test.
    int frames = 0;
    while (cat->CurrentState() == &oneShot && frames < 1000) {
        world.StepFrames(1);
        ++frames;
    }
    // 0.75 s at 1/64 s a frame: the 48th frame is due.
    EXPECT_EQ(frames, 48);
    ASSERT_EQ(cat->CurrentState(), &looping);
    // The looping state draws its time from its own range, so just the bounds can be checked, not
    // an exact value.
    EXPECT_GE(cat->GameTimer().TargetTime, 1.0f);
    EXPECT_LE(cat->GameTimer().TargetTime, 1.5f);
    EXPECT_TRUE(Current(cat, 0)->Loop());
}

TEST_F(CatBrainTest, MoveStateWalksWithinTheBoxArrivesAndSlowsItsWalk) {
    auto* box = Engine::GameObject::Create("MoveBox")->GetTransform();
    box->SetPosition({40, 0, 40}); // only the size counts
    // The box is 6 wide and 4 deep, so goals lie within half of that around the origin: up to 3 in
    // x and up to 2 in z. If the box's position counted as well, the goals would lie near 40.
    box->SetLocalScale({6, 1, 4});
    // Walk and idle follow each other, so that the rounds below keep getting a new walk with a new
    // goal.
    assets.walk.nextStates = {{&assets.idle, CatFlag::All, 1.0f}};
    assets.walk.animSpdMinScl = 0.3f;
    assets.walk.animSpdMultiplier = 1.5f;
    assets.idle.nextStates = {{&assets.walk, CatFlag::All, 1.0f}};
    auto* cat = MakeCat(assets, "Alex", CatFlag::Alex, {0, 0, 0}, &assets.walk, box);
    world.StepFrames(1);

    int walks = 0;
    for (int round = 0; round < 6; ++round) {
        // The limit of 640 frames is ten seconds, which has to cover the rest of the idle before
        // the next walk begins.
        ASSERT_TRUE(world.StepUntil([&] { return cat->CurrentState() == &assets.walk; }, 64 * 10));
        // The walk was started this frame or earlier; read its goal.
        const Engine::Vector3 goal = cat->Agent()->Destination();
        EXPECT_LE(std::abs(goal.x), 3.0f + 1e-3f);
        EXPECT_LE(std::abs(goal.z), 2.0f + 1e-3f);
        EXPECT_GE(cat->Agent()->Speed(), 0.8f);
        EXPECT_LE(cat->Agent()->Speed(), 1.0f);
        // The start values lie outside the expected range of 0.45 to 1.5, so the first sample
        // replaces both of them.
        float lowest = 10.0f, highest = 0.0f;
        ASSERT_TRUE(world.StepUntil(
            [&] {
                // The state is checked before the sample is taken. Otherwise the time scale of the
                // idle that follows would be mixed into the walk's extremes.
                if (cat->CurrentState() != &assets.walk)
                    return true;
                const float scale = Current(cat, 0)->TimeScale();
                lowest = std::min(lowest, scale);
                highest = std::max(highest, scale);
                return false;
            },
            64 * 20));
        ++walks;
        const Engine::Vector3 at = cat->GetTransform()->Position();
        // The agent stops within its stopping distance of the goal, not on it; the extra 0.05
        // leaves room for the last frame's movement.
        EXPECT_LE(std::hypot(at.x - goal.x, at.z - goal.z), cat->Agent()->StoppingDistance() + 0.05f);
        // The multiplier applies to the minimum scale as well: 0.3 * 1.5 = 0.45 is the slowest the
        // walk animation may run, and 1 * 1.5 = 1.5 the fastest.
        EXPECT_GE(lowest, 0.3f * 1.5f - 1e-4f);
        EXPECT_LE(highest, 1.5f + 1e-4f);
        EXPECT_FALSE(cat->Agent()->HasPath()); // the walk's end drops the path
    }
    EXPECT_EQ(walks, 6);
}

TEST_F(CatBrainTest, TurnsOnlyOncePerCooldown) {
    struct Step {
        Direction dir;
        float waitBefore;
        Direction expectedDir;
        float expectedRot;
    };
    // The cooldown is 0.5 s; Up and Down change the facing but never the skeleton's rotation.
    const Step steps[] = {
        {Direction::Right, 0.0f, Direction::Right, 0.0f}, // already facing right: nothing
        {Direction::Left, 0.0f, Direction::Left, 180.0f},
        {Direction::Right, 0.2f, Direction::Left, 180.0f}, // within the cooldown
        {Direction::Right, 0.4f, Direction::Right, 0.0f},
        {Direction::Up, 0.6f, Direction::Up, 0.0f},
        {Direction::Left, 0.6f, Direction::Left, 180.0f},
    };
    auto* cat = MakeCat(assets, "Sandy", CatFlag::Sandy, {0, 0, 0});
    // With the machine switched off, DoFlip is what turns the cat here; a walk of its own could
    // change the direction between the steps.
    cat->ToggleAI(false);
    // Two rules show in the waits. The request that changed nothing started no cooldown, as Left
    // is accepted right after it. The refused Right did not restart the cooldown either: the next
    // one comes 0.4 s later, which is 0.6 s after the accepted Left.
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(Brasko::Data::ToString(s.dir)) + " after " + std::to_string(s.waitBefore));
        world.StepSeconds(s.waitBefore);
        cat->DoFlip(s.dir);
        EXPECT_EQ(cat->CurrentDirection(), s.expectedDir);
        EXPECT_FLOAT_EQ(cat->currRot, s.expectedRot);
    }
    // currRot holds the goal at once, while the skeleton turns towards it over time, so its real
    // angle is read after a wait.
    world.StepSeconds(0.3);
    const Engine::Vector3 euler = cat->Animator()->GetTransform()->EulerAngles();
    // Adding 360 before taking the remainder maps -180 to 180 as well, so the sign in which the
    // angle is reported does not matter.
    EXPECT_NEAR(std::fmod(euler.y + 360.0f, 360.0f), 180.0f, 0.5f);
}

TEST_F(CatBrainTest, TailIdlesOutOfStepAndPlaysItsSpecialOnTime) {
    auto* cat = MakeCat(assets, "Sunny", CatFlag::Sunny, {0, 0, 0});
    auto tail = Current(cat, 2);
    ASSERT_TRUE(tail);
    EXPECT_TRUE(Plays(tail, assets.tailIdle));
    EXPECT_TRUE(tail->Loop());
    // One entry on the track: the looping idle, with no special queued behind it yet.
    EXPECT_EQ(QueuedCount(cat, 2), 1u);
    const float due = cat->tailTimer.TargetTime;
    EXPECT_GE(due, 2.0f);
    EXPECT_LE(due, 3.0f);

    // Counts how often the condition is checked. One is taken off below to get the frames that
    // passed, and the tolerance of 1/32 s is two frames.
    int frames = 0;
    ASSERT_TRUE(world.StepUntil(
        [&] {
            ++frames;
            return Plays(Current(cat, 2), assets.tailSpecial);
        },
        64 * 4));
    EXPECT_NEAR((frames - 1) / 64.0f, due, 1.0f / 32.0f);
    // Armed again for the next special.
    EXPECT_GE(cat->tailTimer.TargetTime, 2.0f);
    EXPECT_LE(cat->tailTimer.TargetTime, 3.0f);
    // The timer was reset in the moment the special began, so hardly any time has run on it.
    EXPECT_LT(cat->tailTimer.Time, 0.1f);
    EXPECT_FALSE(Current(cat, 2)->Loop());
    EXPECT_EQ(QueuedCount(cat, 2), 2u); // once more, then idle again
    // The two waits bracket the end of the second play: after 0.45 s the special is still on, and
    // after 0.85 s in total the idle is back.
    world.StepSeconds(0.45);
    EXPECT_TRUE(Plays(Current(cat, 2), assets.tailSpecial));
    world.StepSeconds(0.4);
    EXPECT_TRUE(Plays(Current(cat, 2), assets.tailIdle));
    EXPECT_TRUE(Current(cat, 2)->Loop());
}

TEST_F(CatBrainTest, GrabAndDropSwitchTheMachineAndLookAndLandOnTheFloor) {
    auto* cat = MakeCat(assets, "Ember", CatFlag::Ember, {1, 0, 1});
    world.StepFrames(2);
    // A grab clears the current state and switches the agent off, which is what lets the test
    // place the held cat freely below.
    cat->GrabCat(true);
    EXPECT_EQ(cat->CurrentState(), nullptr);
    EXPECT_FALSE(cat->Agent()->Enabled());
    EXPECT_TRUE(cat->shadow->ActiveSelf());
    EXPECT_EQ(cat->SortingOrder(), 2);
    EXPECT_TRUE(Plays(Current(cat, 0), assets.grabAnim));
    EXPECT_FLOAT_EQ(Current(cat, 0)->MixDuration(), 0.1f);

    struct Drop {
        const char* what;
        Engine::Vector3 heldAt;
        Engine::Vector3 expectedAt; // x and z; y is the landing height
    };
    const Drop drops[] = {
        {"over the floor", {2, 1.5f, -1}, {2, 0, -1}},
        // Let go beyond the wall: put back on the nearest walkable point.
        {"beyond the floor's edge", {9, 1.0f, 0}, {5 - 0.1f, 0, 0}},
    };
    // The cat is still held from the checks above when the first round grabs it again, so that
    // round also covers a repeated grab.
    for (const auto& d : drops) {
        SCOPED_TRACE(d.what);
        cat->GrabCat(true);
        // 9 lies beyond the floor, whose walkable part ends near x 4.9; 2 lies inside it and is
        // kept as it is.
        cat->GetTransform()->SetPosition(d.heldAt);
        cat->GrabCat(false);
        const Engine::Vector3 at = cat->GetTransform()->Position();
        EXPECT_NEAR(at.x, d.expectedAt.x, 0.06f);
        EXPECT_NEAR(at.z, d.expectedAt.z, 0.06f);
        // Let go at the landing height; the agent then stands it on the floor itself.
        EXPECT_GE(cat->GetTransform()->LocalPosition().y, -1e-4f);
        EXPECT_LE(cat->GetTransform()->LocalPosition().y, CatBrain::DropHeight + 1e-4f);
        // Letting go starts the machine again in its idle state within the same call, without a
        // frame in between.
        EXPECT_EQ(cat->CurrentState(), &assets.idle);
        EXPECT_TRUE(cat->Agent()->Enabled());
        EXPECT_FALSE(cat->shadow->ActiveSelf());
        EXPECT_EQ(cat->SortingOrder(), 0);
        world.StepFrames(2);
        EXPECT_TRUE(cat->Agent()->IsOnNavMesh());
    }
}

TEST_F(CatBrainTest, ExitReactionRestartsWithTheChosenStateUnlessTheCatIsGrabbed) {
    struct Case {
        const char* what;
        bool positive;
        bool grabDuring;
    };
    const Case cases[] = {
        {"positive exit", true, false},
        {"negative exit plays the negative effect", false, false},
        {"grabbed during the reaction stays held", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* cat = MakeCat(assets, "Ash", CatFlag::Ash, {0, 0, 0});
        // The call stops the machine at once and returns the sequence of the reaction, which lasts
        // as long as the feedback animation. The state passed in takes over when that sequence
        // ends.
        auto seq = cat->OnExitFurniture(Direction::Left, &assets.afterRefused, c.positive);
        EXPECT_EQ(cat->CurrentState(), nullptr);
        EXPECT_TRUE(Plays(Current(cat, 0), assets.feedbackAnim));
        EXPECT_EQ(cat->negativeParticle->ActiveSelf(), !c.positive);
        EXPECT_NEAR(seq.Duration(), CatSkeleton::Duration(&assets.feedbackAnim), 1e-5f);
        if (c.grabDuring) {
            // 0.2 s falls inside the reaction, so the grab comes before the point at which the
            // machine would restart.
            world.StepSeconds(0.2);
            cat->GrabCat(true);
        }
        // The reaction is over by now. In the grabbed case 0.8 s have passed in total, so the
        // moment of the restart has gone by and the cat must still be held.
        world.StepSeconds(0.6);
        if (c.grabDuring) {
            EXPECT_EQ(cat->CurrentState(), nullptr);
            EXPECT_FALSE(cat->Agent()->Enabled());
            EXPECT_TRUE(Plays(Current(cat, 0), assets.grabAnim));
        } else {
            EXPECT_EQ(cat->CurrentState(), &assets.afterRefused);
            EXPECT_TRUE(cat->Agent()->Enabled());
        }
        // Removes the cat at once, not at the end of the frame, so that the next case starts
        // without it on the same spot.
        Engine::DestroyImmediate(cat->GetGameObject());
    }
}

TEST_F(CatBrainTest, InactiveOrAgentlessCatNeverRunsItsMachine) {
    auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {0, 0, 0});
    cat->GetGameObject()->SetActive(false);
    // While the object is inactive, the toggle has to leave the current state as it was.
    cat->ToggleAI(false);
    EXPECT_EQ(cat->CurrentState(), &assets.idle);
    cat->GetGameObject()->SetActive(true);
    // The object is active again, so it is the missing agent alone that has to make the toggle do
    // nothing.
    cat->agent = {};
    cat->ToggleAI(false);
    EXPECT_EQ(cat->CurrentState(), &assets.idle);
}

} // namespace
