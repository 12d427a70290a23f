/*
 * Drives input actions with queued events and checks the callbacks, phases and values that come
 * out. Events are queued first and the world is then stepped, after which a test compares the
 * calls a Recorder collected or the state it can poll. Each action is a local that is bound and
 * enabled before the events meant to move it are sent. The order of recorded calls is part of what
 * is checked, so the lists are compared whole wherever the values are known. The binding checks at
 * the end need neither a world nor a frame.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputSystem.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using InputTest::Canceled;
using InputTest::Performed;
using InputTest::Recorder;
using InputTest::Started;

namespace {

class InputActionTest : public ::testing::Test {
protected:
    void Send(const InputEvent& e) { InputSystem::QueueEvent(e); }
    void Frame() { world.StepFrames(1); }
    // Queues two separate events, X before Y. Going from (1, 0) to (0, -1) would pass through (0,
    // 0) if the axes were applied one by one, so both events have to be queued before the same
    // Frame to count as one move.
    void Stick(float x, float y) {
        Send(InputEvent::GamepadAxisMove(GamepadAxis::LeftX, x));
        Send(InputEvent::GamepadAxisMove(GamepadAxis::LeftY, y));
    }

    // Google Test builds a new fixture for each test, so the world exists before the test body
    // runs and outlives the actions and recorders declared in it.
    Testing::HeadlessWorld world;
};

// Full deflection reads as 1 only past the upper dead zone; these raw values land on round numbers.
constexpr float Full = 1.0f;

} // namespace

TEST_F(InputActionTest, HeldStickStartsPerformsAndReportsRestAsPerformedZero) {
    InputAction move("Move", InputActionType::Vector2);
    move.AddBinding(InputBinding::Control("gamepad/leftStick"));
    move.Enable();
    Recorder rec;
    rec.Attach(move);

    // A jump from rest to a value gives Started and Performed in the same frame, both carrying (1,
    // 0).
    Stick(Full, 0.0f);
    Frame();
    EXPECT_EQ(move.Phase(), InputActionPhase::Performed);
    Stick(0.0f, -Full);
    Frame();
    // The return to rest is reported as Performed with (0, 0) and then Canceled, so a handler that
    // listens to Performed alone still learns that the stick has stopped.
    Stick(0.0f, 0.0f);
    Frame();
    // The turn from right to down goes straight there: the two axes of a stick are taken together.
    EXPECT_EQ(rec.calls, (std::vector<Recorder::Call>{Started(1, 0), Performed(1, 0), Performed(0, -1),
                                                      Performed(0, 0), Canceled()}));
    // Waiting means at rest but still enabled; a disabled action reports Disabled instead.
    EXPECT_EQ(move.Phase(), InputActionPhase::Waiting);
}

TEST_F(InputActionTest, KeyboardArrowsGiveTheSame2DValueAsTheStick) {
    InputAction move("Move", InputActionType::Vector2);
    move.AddBinding(InputBinding::Vector2D("keyboard/upArrow", "keyboard/downArrow", "keyboard/leftArrow",
                                           "keyboard/rightArrow"));
    // The S case reaches the action through this second composite while the arrow cases use the
    // first, which shows that several composites can feed one action.
    move.AddBinding(InputBinding::Vector2D("keyboard/w", "keyboard/s", "keyboard/a", "keyboard/d"));
    move.AddBinding(InputBinding::Control("gamepad/leftStick"));
    move.Enable();
    // Up and right together add up to (1, 1), whose length is about 1.414. The expected value is
    // scaled back to length 1, which leaves 0.7071 on each axis, so a diagonal is no faster than a
    // straight move.
    const float d = 0.70710677f;
    struct Case {
        std::vector<Key> keys;
        Vector2 stick;
        Vector2 expected;
    };
    std::vector<Case> cases{
        {{Key::RightArrow}, {1, 0}, {1, 0}},
        {{Key::LeftArrow}, {-1, 0}, {-1, 0}},
        {{Key::UpArrow}, {0, 1}, {0, 1}},
        {{Key::S}, {0, -1}, {0, -1}},
        {{Key::UpArrow, Key::RightArrow}, {d, d}, {d, d}},
        {{Key::LeftArrow, Key::RightArrow}, {0, 0}, {0, 0}}, // opposite keys cancel out
    };
    for (const auto& c : cases) {
        // All keys of a case go down before the one frame, so a pair such as up and right is read
        // as a single combined value.
        for (Key k : c.keys)
            Send(InputEvent::KeyDown(k));
        Frame();
        Vector2 fromKeys = move.ReadValue<Vector2>();
        // The keys are released in the same frame in which the stick moves. The value read after
        // that frame therefore comes from the stick alone.
        for (Key k : c.keys)
            Send(InputEvent::KeyUp(k));
        Stick(c.stick.x, c.stick.y);
        Frame();
        Vector2 fromStick = move.ReadValue<Vector2>();
        // Back to rest before the next case, or its keys would compete with a stick that is still
        // held.
        Stick(0, 0);
        Frame();
        EXPECT_NEAR(fromKeys.x, c.expected.x, 1e-6);
        EXPECT_NEAR(fromKeys.y, c.expected.y, 1e-6);
        EXPECT_NEAR(fromStick.x, c.expected.x, 1e-6);
        EXPECT_NEAR(fromStick.y, c.expected.y, 1e-6);
    }
}

TEST_F(InputActionTest, ArrowKeyHeldAndReleasedEndsWithPerformedZero) {
    InputAction move("Move", InputActionType::Vector2);
    move.AddBinding(InputBinding::Vector2D("keyboard/upArrow", "keyboard/downArrow", "keyboard/leftArrow",
                                           "keyboard/rightArrow"));
    move.Enable();
    Recorder rec;
    rec.Attach(move);
    Send(InputEvent::KeyDown(Key::LeftArrow));
    Frame();
    // A second frame with the key still down and no new event. An unchanged value reports nothing,
    // so the expected list holds a single Performed(-1).
    Frame();
    Send(InputEvent::KeyUp(Key::LeftArrow));
    Frame();
    EXPECT_EQ(rec.calls, (std::vector<Recorder::Call>{Started(-1), Performed(-1), Performed(0), Canceled()}));
}

TEST_F(InputActionTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
    InputAction submit("Submit", InputActionType::Button);
    submit.AddBinding(InputBinding::Control("keyboard/enter"));
    submit.AddBinding(InputBinding::Control("gamepad/rightTrigger"));
    submit.Enable();
    Recorder rec;
    rec.Attach(submit);
    Send(InputEvent::KeyDown(Key::Enter));
    // The second press arrives while the key is already down and must not start the action again;
    // an extra Started here would shift the indices checked below.
    Send(InputEvent::KeyDown(Key::Enter)); // key repeat
    Frame();
    EXPECT_TRUE(submit.IsPressed());
    Send(InputEvent::KeyUp(Key::Enter));
    Frame();
    // A trigger counts as pressed from the press point on.
    Send(InputEvent::GamepadAxisMove(GamepadAxis::RightTrigger, 0.3f));
    Frame();
    Send(InputEvent::GamepadAxisMove(GamepadAxis::RightTrigger, 0.9f));
    Frame();
    // The key accounts for Started, Performed and Canceled, and the trigger for two more calls.
    // The trigger is still held at 0.9 when the test ends, so no second Canceled belongs in the
    // count.
    EXPECT_EQ(rec.calls.size(), 5u);
    EXPECT_EQ(rec.calls[0], Started(1));
    EXPECT_EQ(rec.calls[1], Performed(1));
    EXPECT_EQ(rec.calls[2], Canceled());
    // Only the phase is compared here, which leaves open the value that the trigger starts with.
    EXPECT_EQ(rec.calls[3].phase, InputActionPhase::Started);
}

TEST_F(InputActionTest, PressAndReleaseWithinOneFrameStillReportBoth) {
    InputAction submit("Submit", InputActionType::Button);
    submit.AddBinding(InputBinding::Control("keyboard/space"));
    submit.Enable();
    Recorder rec;
    rec.Attach(submit);
    // By the end of the frame the key is up again, so looking at its state once per frame would
    // miss the press. The action has to see the two events in turn.
    Send(InputEvent::KeyDown(Key::Space));
    Send(InputEvent::KeyUp(Key::Space));
    Frame();
    // A Button goes from Performed straight to Canceled, whereas the Vector2 actions above report
    // a Performed at zero in between.
    EXPECT_EQ(rec.calls, (std::vector<Recorder::Call>{Started(1), Performed(1), Canceled()}));
}

TEST_F(InputActionTest, DisableCancelsAndDisposeDropsListeners) {
    InputAction move("Move", InputActionType::Vector2);
    move.AddBinding(InputBinding::Control("gamepad/leftStick"));
    move.Enable();
    Recorder rec;
    rec.Attach(move);
    Stick(Full, 0);
    Frame();
    // The stick is still held. Canceled is expected from the Disable call itself, as no frame runs
    // before the check.
    move.Disable();
    EXPECT_EQ(move.Phase(), InputActionPhase::Disabled);
    EXPECT_EQ(rec.calls.back(), Canceled());
    std::size_t count = rec.calls.size();
    Stick(0, Full);
    Frame();
    EXPECT_EQ(rec.calls.size(), count); // disabled actions report nothing

    // No new stick event is sent. The device kept the (0, 1) it received while the action was
    // disabled, so the next frame adds Started and Performed.
    move.Enable();
    Frame();
    EXPECT_EQ(rec.calls.size(), count + 2); // the held stick starts it again
    // The stick is held at this point too, yet no Canceled may be recorded, unlike with the plain
    // Disable above.
    move.Dispose();
    EXPECT_FALSE(move.Enabled());
    move.Enable();
    Stick(Full, 0);
    Frame();
    EXPECT_EQ(rec.calls.size(), count + 2); // dispose dropped the listeners before it disabled the action
}

TEST_F(InputActionTest, StickDeadZoneRescalesBetweenItsEdges) {
    InputSettings s; // 0.125 .. 0.925
    struct Case {
        Vector2 raw;
        float magnitude;
    };
    // The range between the edges is stretched to 0..1: 0.525 gives (0.525 - 0.125) / (0.925 -
    // 0.125) = 0.5. A length of exactly 0.125 still gives 0, and 0.95 is held at 1. The pair (0.6,
    // 0.8) has length 1, so the zone works on the length of the vector and not on each axis.
    for (const auto& c : std::vector<Case>{{{0.1f, 0.0f}, 0.0f},
                                           {{0.0f, -0.125f}, 0.0f},
                                           {{0.525f, 0.0f}, 0.5f},
                                           {{0.0f, 0.95f}, 1.0f},
                                           {{0.6f, 0.8f}, 1.0f}}) {
        Vector2 v = Gamepad::ApplyStickDeadZone(c.raw, s);
        EXPECT_NEAR(v.Magnitude(), c.magnitude, 1e-5) << c.raw.x << "," << c.raw.y;
    }
    // The rescaling changes the length only, so the direction and with it the sign of the axis
    // survive.
    EXPECT_NEAR(Gamepad::ApplyStickDeadZone({0.0f, -0.525f}, s).y, -0.5f, 1e-5);
    // Drift inside the dead zone neither moves an action nor counts as use of the pad.
    InputAction move("Move", InputActionType::Vector2);
    move.AddBinding(InputBinding::Control("gamepad/leftStick"));
    move.Enable();
    int used = 0;
    auto counting = InputSystem::DeviceUsed().Add([&](InputDevice&) { ++used; });
    // The length of (0.05, 0.05) is about 0.071, well below the lower edge of 0.125.
    Stick(0.05f, 0.05f);
    Frame();
    counting.Reset();
    EXPECT_EQ(move.Phase(), InputActionPhase::Waiting);
    EXPECT_EQ(used, 0);
}

TEST_F(InputActionTest, RemovedGamepadReturnsItsActionsToRest) {
    // The pad gets the id 7, and the axis and removal events below repeat it so that they reach
    // this same device.
    InputSystem::QueueEvent(InputEvent::DeviceAdded(InputDeviceKind::Gamepad, 7));
    InputAction move("Move", InputActionType::Vector2);
    move.AddBinding(InputBinding::Control("gamepad/leftStick"));
    move.Enable();
    Recorder rec;
    rec.Attach(move);
    Send(InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 1.0f, 7));
    Frame();
    // No event brings the axis back to zero. The removal alone has to do that, or the action would
    // stay at (1, 0) with no device left to release it.
    Send(InputEvent::DeviceRemoved(InputDeviceKind::Gamepad, 7));
    Frame();
    EXPECT_EQ(rec.calls, (std::vector<Recorder::Call>{Started(1), Performed(1), Performed(0), Canceled()}));
    EXPECT_EQ(InputSystem::CurrentGamepad(), nullptr);
}

TEST_F(InputActionTest, KeyDownThisFrameLastsOneFrame) {
    Send(InputEvent::KeyDown(Key::Z));
    Frame();
    EXPECT_TRUE(InputSystem::KeyDownThisFrame(Key::Z));
    EXPECT_FALSE(InputSystem::KeyDownThisFrame(Key::X));
    Frame();
    EXPECT_FALSE(InputSystem::KeyDownThisFrame(Key::Z));
    // No key-up was sent, so the key is still held although its one frame as newly pressed has
    // passed.
    EXPECT_TRUE(InputSystem::KeyHeld(Key::Z));
}

TEST_F(InputActionTest, ScrollIsAOneFrameValue) {
    InputAction scroll("Scroll", InputActionType::Vector2);
    scroll.AddBinding(InputBinding::Control("mouse/scroll"));
    scroll.Enable();
    Recorder rec;
    rec.Attach(scroll);
    // A wheel has no release event, so the value must fall back to zero by itself. The second,
    // empty frame is what produces Performed(0, 0) and Canceled.
    Send(InputEvent::MouseScroll({0, 1}));
    Frame();
    Frame();
    EXPECT_EQ(rec.calls,
              (std::vector<Recorder::Call>{Started(0, 1), Performed(0, 1), Performed(0, 0), Canceled()}));
}

TEST_F(InputActionTest, AxisCompositeAndContextValues) {
    InputAction zoom("Zoom", InputActionType::Axis);
    // The first path is the negative side and the second the positive one, so the minus key gives
    // -1.
    zoom.AddBinding(InputBinding::Axis1D("keyboard/minus", "keyboard/equals"));
    zoom.Enable();
    // Holds a copy of the latest context, so it can be examined after the frame in which the
    // callback ran.
    CallbackContext last;
    auto recording = zoom.Performed().Add([&](const CallbackContext& c) { last = c; });
    Send(InputEvent::KeyDown(Key::Minus));
    Frame();
    EXPECT_EQ(last.ReadValue<float>(), -1.0f);
    EXPECT_EQ(last.action, "Zoom");
    EXPECT_EQ(last.device, "Keyboard");
    EXPECT_EQ(last.valueType, InputActionType::Axis);
}

TEST(InputBindingTest, ValidationNamesTheFaultyPart) {
    struct Case {
        InputBinding binding;
        std::string field; // empty: valid
    };
    std::vector<Case> cases{
        {InputBinding::Control("keyboard/leftArrow"), ""},
        {InputBinding::Control("gamepad/dpad/up"), ""},
        {InputBinding::Control("touch/primaryTouch/position"), ""},
        {InputBinding::Control("keyboard/jump"), "path"},
        {InputBinding::Control("joystick/trigger"), "path"},
        {InputBinding::Control(""), "path"},
        {InputBinding::Vector2D("keyboard/w", "keyboard/s", "keyboard/a", "keyboard/dd"), "right"},
        {InputBinding::Axis1D("gamepad/nothing", "gamepad/start"), "negative"},
    };
    // Built by hand because a composite of an unknown kind cannot be made with the functions used
    // for the other cases.
    InputBinding odd;
    odd.composite = "3DVector";
    cases.push_back({odd, "composite"});
    for (auto& c : cases) {
        auto problem = c.binding.Validate();
        // Validate returns nothing for a valid binding and otherwise a pair whose first member is
        // the field at fault, so valid and faulty cases share one comparison.
        EXPECT_EQ(problem ? problem->first : "", c.field) << c.binding.path << c.binding.composite;
    }
}
