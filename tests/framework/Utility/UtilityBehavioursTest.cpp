/*
 * Drives small utility behaviours (timers, self-hiding objects, a toggle, sprite animation and
 * scrolling, a follower, a scene changer) through headless worlds. Tests advance time with
 * StepFrames or StepSeconds, often at a fixed frame length, so they can name the frame in which
 * something must happen. Where a behaviour reads its settings on waking or at its start, the test
 * builds it on an inactive object, sets the fields and only then activates it.
 */
#include "framework/Runtime/Utility/AutoDisable.h"
#include "framework/Runtime/Utility/AutoDisableOnAwake.h"
#include "framework/Runtime/Utility/GameFrameController.h"
#include "framework/Runtime/Utility/SimpleRandomTimerEvent.h"
#include "framework/Runtime/Utility/SimpleSceneChanger.h"
#include "framework/Runtime/Utility/SimpleSpriteAnimation.h"
#include "framework/Runtime/Utility/SimpleSpriteScroller.h"
#include "framework/Runtime/Utility/SimpleTimer.h"
#include "framework/Runtime/Utility/SimpleTimerEvent.h"
#include "framework/Runtime/Utility/SimpleToggleObject.h"
#include "framework/Runtime/Utility/SimpleTraceTarget.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using namespace Brasko::Utility;
using Engine::Testing::HeadlessWorld;

namespace {

// The object is deactivated before the component goes on, so waking waits for SetActive(true).
// Pass activate = false when fields or listeners must be in place first; the caller then activates
// the object itself. With the default, waking has already happened when this returns.
template <class T> T* Add(const char* name, bool activate = true) {
    auto* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    auto* c = go->AddComponent<T>();
    if (activate)
        go->SetActive(true);
    return c;
}

TEST(SimpleTimerEventTest, OvershootCarriesOverWithAtMostOneFiringPerFrame) {
    struct Case {
        bool loop;
        std::vector<int> firingsAfterEachFrame;
    };
    // Frames of 1.5 s against a duration of 1: each frame fires once and carries the rest over.
    for (const Case& c : {Case{true, {1, 2, 3, 4}}, Case{false, {1, 1, 1, 1}}}) {
        HeadlessWorld world(HeadlessWorld::Options{1.5f});
        auto* timer = Add<SimpleTimerEvent>("Timer", false);
        timer->loop = c.loop;
        int firings = 0;
        // The listener is attached while the object is still inactive, so the first firing cannot
        // be missed.
        auto sub = timer->onTime.AddListener([&] { ++firings; });
        timer->GetGameObject()->SetActive(true);
        for (size_t i = 0; i < c.firingsAfterEachFrame.size(); ++i) {
            world.StepFrames(1);
            EXPECT_EQ(firings, c.firingsAfterEachFrame[i]) << "loop " << c.loop << " frame " << i;
        }
        // Looping: four frames bring 6 s and four firings take 4 s, which leaves 2. Not looping:
        // the timer rests at -1 after its single firing, and the three later frames neither change
        // that nor fire again.
        if (c.loop) {
            // One firing per frame at most: each frame brings 1.5 s and takes 1, so the backlog grows.
            EXPECT_FLOAT_EQ(timer->timer, 2.0f);
        } else {
            EXPECT_FLOAT_EQ(timer->timer, -1.0f);
            // One 1.5 s frame is longer than the duration of 1, so a rearmed timer fires in the
            // very next frame.
            timer->StartTimer();
            world.StepFrames(1);
            EXPECT_EQ(firings, 2) << "StartTimer arms it again";
        }
    }
}

TEST(SimpleTimerEventTest, TheRandomTimerFiresWithinItsRangeAndDrawsAnewEachTime) {
    HeadlessWorld world(HeadlessWorld::Options{1.0f / 64.0f});
    auto* timer = Add<SimpleRandomTimerEvent>("Random", false);
    timer->loop = true;
    std::vector<double> at;
    auto sub = timer->onTime.AddListener([&] { at.push_back(Engine::Time::TimeSinceStart()); });
    timer->GetGameObject()->SetActive(true);
    world.StepSeconds(60);
    // Gaps of at most about 5 s fit at least 11 times into 60 s, so 10 firings are reached
    // whatever is drawn.
    ASSERT_GE(at.size(), 10u);
    // The first gap runs from time zero to the first firing; the others lie between neighbouring
    // firings.
    std::vector<double> gaps{at[0]};
    for (size_t i = 1; i < at.size(); ++i)
        gaps.push_back(at[i] - at[i - 1]);
    // Draws lie between 2 and 5 s, but a firing can only land on a frame. The bounds therefore
    // allow one frame of 1/64 s below the range and two above it.
    for (double gap : gaps) {
        EXPECT_GE(gap, 2.0 - 1.0 / 64);
        EXPECT_LE(gap, 5.0 + 1.0 / 32);
    }
    EXPECT_NE(*std::min_element(gaps.begin(), gaps.end()), *std::max_element(gaps.begin(), gaps.end()));
}

TEST(SimpleTimerTest, ReadyAtOnceOrAfterItsEndTimeFromARestart) {
    HeadlessWorld world(HeadlessWorld::Options{0.25f});
    auto* timer = Add<Brasko::Utility::SimpleTimer>("Ready");
    EXPECT_TRUE(timer->IsReady());
    timer->Restart();
    // Three frames make 0.75 s, which is too early; the fourth reaches 1 s and must be enough.
    // Quarter seconds add up exactly in binary floating point, so no rounding blurs the limit.
    world.StepFrames(3);
    EXPECT_FALSE(timer->IsReady());
    world.StepFrames(1);
    EXPECT_TRUE(timer->IsReady());
}

TEST(AutoDisableTest, ActsAfterItsTimeAndAtZeroOnItsFirstFrame) {
    struct Case {
        AutoDisable::Mode mode;
        float time;
        int framesBefore; // frames that leave the object alone
    };
    // With 0.25 s frames, a time of 0.5 survives one frame and acts in the second, when the count
    // reaches 0.5 exactly. A time of 0 survives none, so StepFrames(0) leaves the object untouched
    // before the check.
    for (Case c : {Case{AutoDisable::Mode::Disable, 0.0f, 0}, Case{AutoDisable::Mode::Destroy, 0.0f, 0},
                   Case{AutoDisable::Mode::Disable, 0.5f, 1}, Case{AutoDisable::Mode::Destroy, 0.5f, 1}}) {
        HeadlessWorld world(HeadlessWorld::Options{0.25f});
        auto* auto_ = Add<AutoDisable>("Auto", false);
        auto_->Initialize(c.time, c.mode);
        // The Ref turns false once the object is destroyed, so the Destroy cases can be checked
        // where a raw pointer would dangle.
        Engine::Ref<Engine::GameObject> go(auto_->GetGameObject());
        go->SetActive(true);
        world.StepFrames(c.framesBefore);
        EXPECT_TRUE(go && go->ActiveSelf());
        world.StepFrames(1);
        if (c.mode == AutoDisable::Mode::Destroy) {
            EXPECT_FALSE(go) << c.time;
            continue;
        }
        ASSERT_TRUE(go);
        EXPECT_FALSE(go->ActiveSelf()) << c.time;
        // At time 0 a re-enabled object has no frame to survive, so the restart shows only with
        // 0.5: active after 0.25 s, hidden again after another 0.25 s.
        if (c.time > 0) {
            go->SetActive(true);
            world.StepFrames(1);
            EXPECT_TRUE(go->ActiveSelf()) << "re-enabling restarts the count";
            world.StepFrames(1);
            EXPECT_FALSE(go->ActiveSelf());
        }
    }
}

TEST(SmallBehavioursTest, WakingSetsTheFrameRateAndHidesItsObject) {
    HeadlessWorld world;
    auto* frame = Add<GameFrameController>("Frame", false);
    frame->targetFrameRate = 30;
    frame->GetGameObject()->SetActive(true);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    // Add activates the object, and the component hides it again during that call, so no frame is
    // needed before the check.
    auto* hide = Add<AutoDisableOnAwake>("Hide");
    EXPECT_FALSE(hide->GetGameObject()->ActiveSelf());
}

TEST(SimpleToggleObjectTest, ShowsExactlyTheObjectOfItsMode) {
    HeadlessWorld world;
    auto* on = Engine::GameObject::Create("On");
    auto* off = Engine::GameObject::Create("Off");
    auto* toggle = Add<SimpleToggleObject>("Toggle", false);
    toggle->onObj = on;
    toggle->offObj = off;
    // Both objects are created active, so activating the toggle has to hide one of them to match
    // startMode.
    toggle->startMode = SimpleToggleObject::Mode::Off;
    toggle->GetGameObject()->SetActive(true);
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    toggle->Toggle(true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    // Without an argument Toggle flips the current mode, here from On back to Off.
    toggle->Toggle();
    EXPECT_EQ(toggle->current, SimpleToggleObject::Mode::Off);
    EXPECT_TRUE(off->ActiveSelf());
}

TEST(SimpleSpriteAnimationTest, StepsOncePerIntervalAndHidesWithoutSprites) {
    // Declared before the world, so the sprites outlive the objects that point at them.
    Engine::Sprite a, b, c;
    HeadlessWorld world(HeadlessWorld::Options{0.05f});
    auto* empty = Add<SimpleSpriteAnimation>("Empty", false);
    empty->GetGameObject()->AddComponent<Engine::UI::Image>();
    empty->GetGameObject()->SetActive(true);

    auto* go = Engine::GameObject::Create("Anim");
    go->SetActive(false);
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    auto* anim = go->AddComponent<SimpleSpriteAnimation>();
    anim->mode = SimpleSpriteAnimation::Mode::SpriteRenderer;
    anim->sprites = {&a, &b, &c};
    go->SetActive(true);
    world.StepFrames(1); // Start shows the first sprite, then 0.05 s pass
    EXPECT_FALSE(empty->GetGameObject()->ActiveSelf());
    EXPECT_EQ(renderer->GetSprite(), &a);
    std::vector<const Engine::Sprite*> shown;
    // The picture changes at 0.1, 0.2 and 0.3 s, every second frame, and after the last sprite it
    // returns to the first.
    for (int i = 0; i < 6; ++i) {
        world.StepFrames(1);
        shown.push_back(renderer->GetSprite());
    }
    // 0.1, 0.15, 0.2, 0.25, 0.3, 0.35 s of frame time
    EXPECT_EQ(shown, (std::vector<const Engine::Sprite*>{&b, &b, &c, &c, &a, &a}));
}

TEST(SimpleSpriteScrollerTest, WrapsTheOffsetIntoTheUnitSquare) {
    HeadlessWorld world;
    Engine::Material shared;
    auto* go = Engine::GameObject::Create("Scroll");
    go->SetActive(false);
    go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(&shared);
    auto* scroller = go->AddComponent<SimpleSpriteScroller>();
    // Wrapping goes by the floor, so negative values come back from the top: 1.25 becomes 0.25 and
    // -0.25 becomes 0.75. Truncation would leave -0.25.
    scroller->offset = {1.25f, -0.25f};
    go->SetActive(true);
    world.StepFrames(1);
    auto* renderer = go->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(scroller->offset, (Engine::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(renderer->GetMaterial()->TextureOffset(), (Engine::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(shared.TextureOffset(), (Engine::Vector2{0, 0})) << "the material other renderers share stays";
}

TEST(SimpleTraceTargetTest, FollowsOnFreeAxesWithinItsBounds) {
    HeadlessWorld world;
    auto* target = Engine::GameObject::Create("Target")->GetTransform();
    auto* trace = Add<SimpleTraceTarget>("Follower");
    trace->GetTransform()->SetPosition({0, 7, 0});
    trace->target = target;
    trace->pivot = {1, 1, 0};
    trace->lockY = true;
    struct Case {
        Engine::Vector3 target;
        bool bounded;
        Engine::Vector3 expected;
    };
    // Expected is target plus pivot, clamped if bounded, with y kept at the follower's own 7. For
    // {30, 4, -9} the sum is x 31 and z -9, which the bounds cut to 10 and -5; {2, 4, 1} gives 3
    // and 1, inside the bounds and so unchanged.
    for (Case c : {Case{{3, -4, 2}, false, {4, 7, 2}}, Case{{30, 4, -9}, true, {10, 7, -5}},
                   Case{{-30, 4, 9}, true, {-10, 7, 5}}, Case{{2, 4, 1}, true, {3, 7, 1}}}) {
        target->SetPosition(c.target);
        trace->useMinMax = c.bounded;
        trace->SetMinMax({-10, -10, -5}, {10, 10, 5});
        world.StepFrames(1);
        EXPECT_EQ(trace->GetTransform()->Position(), c.expected) << c.target.x;
    }
}

TEST(SimpleSceneChangerTest, LoadsAfterItsFrameDelay) {
    HeadlessWorld world;
    world.AddSceneSource("Next", R"({"$type": "Scene", "objects": [{"name": "Arrived"}]})");
    auto* changer = Add<SimpleSceneChanger>("Changer", false);
    changer->targetScene = "Next";
    changer->frameDelay = 3;
    changer->GetGameObject()->SetActive(true);
    int frames = 0;
    // The limit of 20 frames ends the loop if the scene never arrives, so the test fails instead
    // of hanging.
    while (!Engine::SceneManager::GetSceneByName("Next") && frames < 20) {
        world.StepFrames(1);
        ++frames;
    }
    // Start in frame 1, three frames of waiting, the load at the start of the frame after the request.
    EXPECT_EQ(frames, 5);
}

} // namespace
