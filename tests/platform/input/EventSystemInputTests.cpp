// Keys and pads steer the interface through the event system: navigation steps with a held repeat, submit
// on the selected element, and a first step that brings the focus back when nothing is selected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/EventSystemInput.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Records which button was clicked. The buttons in the scene JSON name OnClick as text, so Reflect
// has to expose the method under exactly that name.
class ClickCounter : public Behaviour {
public:
    std::vector<std::string> clicks;
    void OnClick(std::string name) { clicks.push_back(name); }
    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        r.Method("OnClick", &ClickCounter::OnClick);
    }
};
// The scene JSON must use this registered name as its $type. The file prefix keeps it apart from
// counters in other tests.
ENGINE_REGISTER_AS(ClickCounter, "EventSystemInputTests_ClickCounter");

// Builds one button whose click passes its own name to the counter, so the recorded list shows
// both which buttons were pressed and in what order. References are paths from a root object, such
// as Canvas/Left.
std::string ButtonJson(const std::string& name, int x) {
    return R"({"name": ")" + name + R"(", "transform": {"$type": "RectTransform", "anchorMin": [0, 0],
      "anchorMax": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + R"(, 300], "sizeDelta": [120, 60]},
      "components": [{"$type": "Image"}, {"$type": "Button", "targetGraphic": {"ref": "Canvas/)" +
           name + R"(", "component": "Image"},
        "onClick": [{"target": {"ref": "Counter"}, "method": "OnClick",
                     "args": [")" +
           name + R"("]}]}]})";
}

// Counter has to stay the first root, since SetUp picks it by index. The buttons sit in one row at
// x 200, 500 and 800, so left and right each have one clear neighbour. A held direction repeats
// after 0.5 seconds and then every 0.25.
std::string SceneJson() {
    return R"({"objects": [
  {"name": "Counter", "components": [{"$type": "EventSystemInputTests_ClickCounter"}]},
  {"name": "Canvas", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Canvas"}], "children": [)" +
           ButtonJson("Left", 200) + "," + ButtonJson("Middle", 500) + "," + ButtonJson("Right", 800) + R"(]},
  {"name": "EventSystem", "components": [{"$type": "EventSystem", "firstSelected": {"ref": "Canvas/Left"}},
    {"$type": "EventSystemInput", "repeatDelay": 0.5, "repeatRate": 0.25,
     "move": {"actions": {"asset": "Input/Controls"}, "action": "Player/Move"},
     "submit": {"actions": {"asset": "Input/Controls"}, "action": "UI/Submit"},
     "cancel": {"actions": {"asset": "Input/Controls"}, "action": "UI/Cancel"}}]}
]})";
}

class EventSystemInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size is static state, so it is set before the scene is laid out and put back
        // after each test.
        Screen::Reset();
        Screen::SetSize({1280, 720});
        scene = world.LoadSceneJson(SceneJson(), "Navigation");
        // The streamed message is evaluated only when the check fails, so the first error is read
        // only then.
        ASSERT_NE(scene, nullptr) << world.Errors().front();
        counter = scene->GetRootGameObjects()[0]->GetComponent<ClickCounter>();
        // One frame lets the event system start and take its first selected object, which the
        // tests assume is Left.
        world.StepFrames(1);
    }
    void TearDown() override { Screen::Reset(); }

    std::string Selected() const {
        auto* go = UI::EventSystem::Current()->CurrentSelectedGameObject();
        return go ? go->Name() : "";
    }
    // Steps a frame for every change, so press and release are seen separately. The method hides
    // the enum's name inside the fixture, hence Engine::Key as the type; Key::D still works
    // because a lookup before :: skips functions.
    void Key(Engine::Key key, bool down) {
        InputSystem::QueueEvent(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        world.StepFrames(1);
    }
    // The release matters: a key left down would go on repeating, and the next tap would not be a
    // new press.
    void Tap(Engine::Key key) {
        Key(key, true);
        Key(key, false);
    }

    Testing::HeadlessWorld world;
    Scene* scene = nullptr;
    ClickCounter* counter = nullptr;
};

TEST_F(EventSystemInputTest, StepsBetweenButtonsAndSubmitsTheSelectedOne) {
    EXPECT_EQ(Selected(), "Left") << "the first selected object at start";
    Tap(Key::RightArrow);
    EXPECT_EQ(Selected(), "Middle");
    Tap(Key::D);
    EXPECT_EQ(Selected(), "Right");
    Tap(Key::RightArrow);
    EXPECT_EQ(Selected(), "Right") << "nothing further right";
    // Submits while Right is selected, which makes it the first recorded click. The stick then
    // moves to Middle before the pad button submits that one.
    Tap(Key::Enter);
    InputSystem::QueueEvent(InputEvent::GamepadAxisMove(GamepadAxis::LeftX, -1.0f));
    world.StepFrames(1);
    // Centring the stick ends the step, so it cannot repeat during the frames that follow.
    InputSystem::QueueEvent(InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 0.0f));
    world.StepFrames(1);
    EXPECT_EQ(Selected(), "Middle") << "the stick steps as the keys do";
    InputSystem::QueueEvent(InputEvent::GamepadButtonDown(GamepadButton::South));
    world.StepFrames(1);
    InputSystem::QueueEvent(InputEvent::GamepadButtonUp(GamepadButton::South));
    world.StepFrames(1);
    EXPECT_EQ(counter->clicks, (std::vector<std::string>{"Right", "Middle"}));
}

TEST_F(EventSystemInputTest, AHeldDirectionRepeatsAfterItsDelayAtItsRate) {
    Key(Key::RightArrow, true);
    EXPECT_EQ(Selected(), "Middle") << "one step on the press";
    // The time held stays short of the 0.5 second delay. The next 0.1 takes it to about 0.55, past
    // the first repeat but well before the second at 0.75.
    world.StepSeconds(0.45);
    EXPECT_EQ(Selected(), "Middle") << "no repeat before the delay";
    world.StepSeconds(0.1);
    EXPECT_EQ(Selected(), "Right") << "the first repeat at the delay";
    // Letting go ends the repeat, so the new direction steps at once on its press and then waits
    // the full delay again.
    Key(Key::RightArrow, false);
    Key(Key::LeftArrow, true);
    EXPECT_EQ(Selected(), "Middle");
    world.StepSeconds(0.55);
    EXPECT_EQ(Selected(), "Left");
    world.StepSeconds(0.2);
    EXPECT_EQ(Selected(), "Left") << "the next repeat waits for the rate";
    Key(Key::LeftArrow, false);
}

TEST_F(EventSystemInputTest, WithNothingSelectedTheFirstStepSelectsTheFirstObject) {
    UI::EventSystem::Current()->SetSelectedGameObject(nullptr);
    // With no selection to move from, the press only brings back Left. Had it moved as well,
    // Middle would be selected.
    Tap(Key::RightArrow);
    EXPECT_EQ(Selected(), "Left") << "focus back, not moved";
    // Submitting at this point shows that the restored selection is a real one, and the next press
    // moves on from it as usual.
    Tap(Key::Enter);
    Tap(Key::RightArrow);
    EXPECT_EQ(Selected(), "Middle");
    EXPECT_EQ(counter->clicks, (std::vector<std::string>{"Left"}));
}

TEST(EventSystemInput, TheStrongerAxisOutsideTheDeadZoneGivesTheDirection) {
    using D = UI::MoveDirection;
    struct Case {
        Vector2 value;
        D direction;
    };
    // The larger axis wins by size, whatever its sign: (-0.6, 0.5) goes left and (0.2, -0.7) goes
    // down. A tie such as (0.7, 0.7) goes to the horizontal axis, and (0.4, -0.4) is too weak to
    // give a direction.
    for (Case c : {Case{{0, 0}, D::None}, Case{{0.4f, -0.4f}, D::None}, Case{{1, 0}, D::Right},
                   Case{{-0.6f, 0.5f}, D::Left}, Case{{0.3f, 0.9f}, D::Up}, Case{{0.2f, -0.7f}, D::Down},
                   Case{{0.7f, 0.7f}, D::Right}})
        EXPECT_EQ(EventSystemInput::DirectionOf(c.value), c.direction) << c.value.x << ", " << c.value.y;
}

} // namespace
