/*
 * Drives an Animator through state changes, clip playback, clip events and content loading. The
 * fixture builds a controller with the states Idle, Pop and Done; a test adjusts its transitions
 * or Pop's clip, calls Start to hand the controller over, then sets parameters or calls Play. Time
 * moves either through the world's fixed frames or through direct Advance calls when exact step
 * lengths matter. The results are read from the current state's name, the components the clip
 * writes to, and the ids an event probe has collected. The content tests go through Assets instead
 * and need no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Records the clip events that reach it, as a helper relaying them to callbacks would.
class EventProbe : public Behaviour {
public:
    std::vector<int> calls;
    void EventCall(int id) { calls.push_back(id); }
    // A clip event names its function as a string, so the method has to be registered under that
    // same name to be reachable. The base call comes first to keep what Behaviour registers.
    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        r.Method("EventCall", &EventProbe::EventCall);
    }
};

using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;

// Every event calls EventCall with its own index in eventTimes as the argument, so an expected
// list such as {0, 1, 0} reads as positions in that list. The caller owns the clip, while a
// controller state keeps a plain pointer to it, so the clip has to outlive playback.
std::unique_ptr<AnimationClip> Clip(float length, bool loop, std::vector<float> eventTimes = {}) {
    auto clip = std::make_unique<AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    for (std::size_t i = 0; i < eventTimes.size(); ++i)
        clip->events.push_back({eventTimes[i], "EventCall", static_cast<int>(i)});
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Leaves the controller unattached so that a test can still change it. Done has a null clip,
    // which makes it a state that plays nothing.
    void SetUp() override {
        idle = Clip(1.0f, true);
        pop = Clip(0.5f, false);
        controller.parameters = {{"Check", Type::Trigger}, {"Open", Type::Bool}, {"Level", Type::Int}};
        controller.states = {{"Idle", idle.get()}, {"Pop", pop.get()}, {"Done", nullptr}};
        controller.defaultState = "Idle";
        object = GameObject::Create("Label");
        probe = object->AddComponent<EventProbe>();
        animator = object->AddComponent<Animator>();
    }
    // Attaching enters the default state at once, without a frame in between. Calling it again
    // with the same controller starts over, which the tests that loop over cases depend on.
    void Start() { animator->SetController(&controller); }

    // Declared first, so it exists before the other members are built and is destroyed after them.
    Testing::HeadlessWorld world;
    std::unique_ptr<AnimationClip> idle, pop;
    AnimatorController controller;
    // These three are borrowed from the object that was created; the fixture does not delete them.
    GameObject* object = nullptr;
    EventProbe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowTheirConditions) {
    struct Case {
        const char* name;
        AnimatorController::Condition condition;
        // Runs after Start, because attaching the controller puts the parameters back to their
        // defaults. Lambdas without captures convert to this plain function pointer.
        void (*set)(Animator&);
        bool taken;
    };
    // The rows also cover the restart between cases: "bool true" leaves Open set, yet the next row
    // needs it false again. Greater and Less are strict, so a Level of 3 does not pass "greater
    // than 3", while 2 passes "less than 3".
    const Case cases[] = {
        {"trigger set", {"Check", Mode::If}, [](Animator& a) { a.SetTrigger("Check"); }, true},
        {"trigger reset again",
         {"Check", Mode::If},
         [](Animator& a) {
             a.SetTrigger("Check");
             a.ResetTrigger("Check");
         },
         false},
        {"bool true", {"Open", Mode::If}, [](Animator& a) { a.SetBool("Open", true); }, true},
        {"bool false wanted", {"Open", Mode::IfNot}, [](Animator&) {}, true},
        {"int equal", {"Level", Mode::Equals, 3}, [](Animator& a) { a.SetInteger("Level", 3); }, true},
        {"int not greater",
         {"Level", Mode::Greater, 3},
         [](Animator& a) { a.SetInteger("Level", 3); },
         false},
        {"int less", {"Level", Mode::Less, 3}, [](Animator& a) { a.SetInteger("Level", 2); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.transitions = {{"Idle", "Pop", {c.condition}}};
        Start();
        // Guards the check below: without it, a case left in Pop by the row before could look like
        // a transition taken.
        ASSERT_EQ(animator->CurrentStateName(), "Idle");
        c.set(*animator);
        world.StepFrames(1);
        EXPECT_EQ(animator->CurrentStateName(), c.taken ? "Pop" : "Idle");
    }
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
    // An empty source name means the transition may start from whichever state is current.
    controller.transitions = {{"", "Pop", {{"Check", Mode::If}}}};
    Start();
    animator->SetTrigger("Check");
    world.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Pop");
    animator->Play("Idle");
    // If the trigger were still set, the transition from any state would pull the animator back to
    // Pop within these frames.
    world.StepFrames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle"); // the trigger fired once only
    animator->SetTrigger("Check");
    world.StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Pop"); // from any state again
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipToPlayThatShare) {
    // No conditions, only an exit time of 1, which is one full play of the clip and not one
    // second: Pop is half a second long.
    controller.transitions = {{"Pop", "Done", {}, true, 1.0f}};
    Start();
    animator->Play("Pop");
    world.StepSeconds(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Pop");
    // A quarter of a second is half of the clip. The margin leaves room for one frame, since 1/64
    // s is about 0.03 of the clip's length.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.05f);
    world.StepSeconds(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Done");
}

// Each step fires the events between the old play position and the new one. An event at time 0
// belongs to the first step, and one that lies exactly on a step's end is not fired again by the
// next.
TEST_F(AnimatorTest, ClipEventsFireOnceEachAsPlayPassesThem) {
    struct Case {
        const char* name;
        bool loop;
        std::vector<float> events;
        std::vector<float> steps; // seconds per frame
        std::vector<int> expected;
    };
    // In the wrapping case the position goes 0.3, 0.45, then 0.6, which wraps to 0.1 and fires
    // event 0 again. In the last case a step of 1.25 spans two and a half loops from 0.2, yet each
    // event fires once, in the order met from there: 0.4 first, then 0.1.
    const Case cases[] = {
        {"frame by frame", false, {0.0f, 0.25f, 0.5f}, {0.125f, 0.125f, 0.125f, 0.125f, 0.125f}, {0, 1, 2}},
        {"one frame over several", false, {0.1f, 0.2f, 0.3f}, {0.75f, 0.75f}, {0, 1, 2}},
        {"past the end, no repeat", false, {0.5f}, {0.25f, 0.25f, 0.25f, 0.25f}, {0}},
        {"a loop wraps over its start", true, {0.1f, 0.4f}, {0.3f, 0.15f, 0.15f}, {0, 1, 0}},
        {"a whole loop in one frame fires each once", true, {0.1f, 0.4f}, {0.2f, 1.25f}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh clip for each case, held here because the state only points to it. Index 1 is
        // Pop.
        auto clip = Clip(0.5f, c.loop, c.events);
        controller.states[1].clip = clip.get();
        Start();
        animator->Play("Pop");
        // Cleared after Play, so the list holds only what the Advance calls fire.
        probe->calls.clear();
        for (float s : c.steps)
            animator->Advance(s);
        EXPECT_EQ(probe->calls, c.expected);
    }
}

// Sprite keys switch and position keys blend. At 0.25 the sprite is still the first one while x is
// 4 * 0.25 = 1; at 0.75 the second sprite shows and y is 2 * 0.75 = 1.5.
TEST_F(AnimatorTest, AClipShowsItsSpritesAndMovesTheTransform) {
    auto texture = Texture2D::Create(2, 2);
    auto a = Sprite::Create(texture);
    auto b = Sprite::Create(texture);
    auto clip = Clip(1.0f, false);
    clip->sprites = {{0.0f, a.get()}, {0.5f, b.get()}};
    clip->position = {{0.0f, {0, 0, 0}}, {1.0f, {4, 2, 0}}};
    controller.states[1].clip = clip.get();
    auto* renderer = object->AddComponent<SpriteRenderer>();
    Start();
    animator->Play("Pop");
    // Play applies the clip's first frame itself, before time has advanced.
    EXPECT_EQ(renderer->GetSprite(), a.get());
    animator->Advance(0.25f);
    EXPECT_EQ(renderer->GetSprite(), a.get());
    EXPECT_NEAR(object->GetTransform()->LocalPosition().x, 1.0f, 1e-4f);
    animator->Advance(0.5f);
    EXPECT_EQ(renderer->GetSprite(), b.get());
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 1.5f, 1e-4f);
    animator->Advance(1.0f);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().x, 4.0f, 1e-4f); // held at the end
}

TEST_F(AnimatorTest, ColourKeysDriveAnInterfaceImage) {
    auto clip = Clip(1.0f, false);
    // Only the alpha differs between the keys, so a quarter of the way through it must be 0.25.
    clip->color = {{0.0f, {1, 1, 1, 0}}, {1.0f, {1, 1, 1, 1}}};
    controller.states[1].clip = clip.get();
    auto* image = object->AddComponent<UI::Image>();
    Start();
    animator->Play("Pop");
    animator->Advance(0.25f);
    EXPECT_NEAR(image->GetColor().a, 0.25f, 1e-4f);
}

// A misspelt name must not throw or move the animator. The warning has to quote the name so that
// it can be traced to the content.
TEST_F(AnimatorTest, UnknownNamesAreWarnedAndChangeNothing) {
    Start();
    animator->SetTrigger("Nope");
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(world.Logged(LogLevel::Warning, "\"Nope\""));
    EXPECT_TRUE(world.Logged(LogLevel::Warning, "\"Nowhere\""));
}

TEST(AnimatorContent, ControllerAndClipLoadFromJson) {
    Testing::HeadlessWorld world;
    // Added before the controller, whose Pop state refers to it by this path.
    Assets::AddFromJson("Tests/Animator/Pop", R"({"$type": "AnimationClip", "length": 0.5,
        "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}],
        "events": [{"time": 0.5, "function": "EventCall", "intParameter": 7}]})");
    // The condition gives only the parameter's name, so its mode is left to the default, which has
    // to accept a set trigger.
    auto* controller = dynamic_cast<AnimatorController*>(Assets::AddFromJson("Tests/Animator/Label", R"({
        "$type": "AnimatorController",
        "parameters": [{"name": "Check", "type": 0}],
        "states": [{"name": "Idle"}, {"name": "Pop", "clip": {"asset": "Tests/Animator/Pop"}}],
        "defaultState": "Idle",
        "transitions": [{"from": "Idle", "to": "Pop", "conditions": [{"parameter": "Check"}]}]})"));
    ASSERT_NE(controller, nullptr);
    auto* go = GameObject::Create("Label");
    auto* probe = go->AddComponent<EventProbe>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetTrigger("Check");
    // Twice the clip's length: the event on its last instant must fire once, and the scale must
    // hold at 2 because the clip does not ask to loop.
    world.StepSeconds(1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Pop");
    EXPECT_EQ(probe->calls, std::vector<int>{7});
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, 2.0f, 1e-4f);
}

// Each input is rejected for one field, and Field must give the exact path to it with list
// indices. For a duplicate state name that is the second entry, states[1], since the first was
// still valid when it was read.
TEST(AnimatorContent, BadControllersNameTheFieldAtFault) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"$type": "AnimatorController", "states": [{"name": "A"}], "defaultState": "B"})",
         "defaultState"},
        {R"({"$type": "AnimatorController", "states": [{"name": "A"}, {"name": "A"}], "defaultState": "A"})",
         "states[1].name"},
        {R"({"$type": "AnimatorController", "states": [{"name": "A"}], "defaultState": "A",
             "transitions": [{"to": "C", "hasExitTime": true}]})",
         "transitions[0].to"},
        {R"({"$type": "AnimatorController", "states": [{"name": "A"}], "defaultState": "A",
             "transitions": [{"to": "A", "conditions": [{"parameter": "Go"}]}]})",
         "transitions[0].conditions[0].parameter"},
        {R"({"$type": "AnimationClip", "length": 1, "events": [{"time": 2, "function": "F"}]})",
         "events[0].time"},
        {R"({"$type": "AnimationClip", "length": 0})", "length"},
    };
    Testing::HeadlessWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Assets::ReadDetached("Tests/Animator/Bad", c.json);
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(std::string(e.what()).find("Tests/Animator/Bad"), std::string::npos) << e.what();
        }
    }
}

} // namespace
