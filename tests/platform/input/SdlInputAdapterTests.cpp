/*
 * Hands SDL events to SdlInputAdapter and checks the engine's devices after a frame. SDL measures
 * from the top left and the engine from the bottom left, so the adapter is told the screen size,
 * or given a point mapper, before positions arrive. Most tests build their events by hand and pass
 * them to Handle through Feed. The last one attaches a virtual controller and takes its events
 * from SDL's own queue.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/SdlInputAdapter.h"
#include "platform/input/Touchscreen.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// The zero in which marks an ordinary mouse; SDL gives the mouse events it derives from touches a
// special id of their own.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The fixed
// finger id makes down, motion and up belong to the same touch.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 4;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Only the scancode is filled in, the physical position of the key, so the mapping cannot depend
// on the keyboard layout.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
}

class SdlInputAdapterTest : public ::testing::Test {
protected:
    void SetUp() override { adapter.SetScreenSize(800, 600); }
    void Feed(const SDL_Event& e) {
        adapter.Handle(e);
        world.StepFrames(1);
    }

    Testing::HeadlessWorld world;
    SdlInputAdapter adapter;
};

} // namespace

TEST_F(SdlInputAdapterTest, MouseStandsInForTouchWithTheOriginAtTheBottomLeft) {
    // With a height of 600, y = 20 from the top becomes 600 - 20 = 580 from the bottom.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    ASSERT_NE(InputSystem::CurrentTouchscreen(), nullptr);
    EXPECT_TRUE(InputSystem::CurrentTouchscreen()->PrimaryTouchPressed());
    EXPECT_EQ(InputSystem::PrimaryTouchPosition(), (Vector2{10, 580}));
    EXPECT_EQ(InputSystem::CurrentMouse()->Position(), (Vector2{10, 580}));

    // The button state in this event stays zero, so the touch can follow the mouse only because
    // the earlier press is remembered.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 0;
    Feed(motion);
    EXPECT_EQ(InputSystem::PrimaryTouchPosition(), (Vector2{100, 600}));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 100, 600));
    EXPECT_FALSE(InputSystem::CurrentTouchscreen()->PrimaryTouchPressed());
    EXPECT_EQ(InputSystem::PrimaryTouchPosition(), (Vector2{100, 0}));

    // Without a held button the mouse moves alone; the touch stays where it was lifted.
    motion.motion.x = 300;
    Feed(motion);
    EXPECT_EQ(InputSystem::PrimaryTouchPosition(), (Vector2{100, 0}));
}

TEST_F(SdlInputAdapterTest, RealTouchIsScaledToPixelsFromTheBottomLeft) {
    // 0.25 of the width is 800 * 0.25 = 200, and the height gives 600 - 600 * 0.25 = 450.
    Feed(Finger(SDL_FINGERDOWN, 0.25f, 0.25f));
    EXPECT_EQ(InputSystem::PrimaryTouchPosition(), (Vector2{200, 450}));
    Feed(Finger(SDL_FINGERMOTION, 0.5f, 1.0f));
    EXPECT_EQ(InputSystem::PrimaryTouchPosition(), (Vector2{400, 0}));
    Feed(Finger(SDL_FINGERUP, 0.5f, 1.0f));
    EXPECT_FALSE(InputSystem::CurrentTouchscreen()->PrimaryTouchPressed());
}

TEST_F(SdlInputAdapterTest, KeysMapByPosition) {
    struct Case {
        SDL_Scancode code;
        Key key;
    };
    for (auto c : std::vector<Case>{{SDL_SCANCODE_W, Key::W},
                                    {SDL_SCANCODE_LEFT, Key::LeftArrow},
                                    {SDL_SCANCODE_RETURN, Key::Enter},
                                    {SDL_SCANCODE_SPACE, Key::Space},
                                    {SDL_SCANCODE_ESCAPE, Key::Escape},
                                    {SDL_SCANCODE_0, Key::Digit0},
                                    {SDL_SCANCODE_9, Key::Digit9},
                                    {SDL_SCANCODE_F12, Key::F12}}) {
        // Feed runs exactly one frame, which is what the check for a new press needs. The release
        // in the same pass leaves no key held for the next case.
        Feed(KeyEvent(SDL_KEYDOWN, c.code));
        EXPECT_TRUE(InputSystem::KeyDownThisFrame(c.key)) << KeyName(c.key);
        Feed(KeyEvent(SDL_KEYUP, c.code));
        EXPECT_FALSE(InputSystem::KeyHeld(c.key)) << KeyName(c.key);
    }
}

TEST_F(SdlInputAdapterTest, LosingFocusReleasesHeldKeysAndTheMouseTouch) {
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Neither the key nor the button gets an up event, so both releases have to come from the loss
    // of focus.
    Feed(focus);
    EXPECT_FALSE(InputSystem::KeyHeld(Key::RightArrow));
    EXPECT_FALSE(InputSystem::CurrentMouse()->IsPressed(InputEvent::MouseButton::Left));
    EXPECT_FALSE(InputSystem::CurrentTouchscreen()->PrimaryTouchPressed());
}

TEST(SdlInputAdapterLayout, HandheldConsoleControllersGetTheirOwnLayout) {
    EXPECT_STREQ(SdlInputAdapter::LayoutForControllerType(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO),
                 "SwitchGamepad");
    EXPECT_STREQ(SdlInputAdapter::LayoutForControllerType(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR),
                 "SwitchGamepad");
    // Types without a layout of their own, including an unknown one, get the general one.
    EXPECT_STREQ(SdlInputAdapter::LayoutForControllerType(SDL_CONTROLLER_TYPE_PS4), "Gamepad");
    EXPECT_STREQ(SdlInputAdapter::LayoutForControllerType(SDL_CONTROLLER_TYPE_UNKNOWN), "Gamepad");
}

TEST_F(SdlInputAdapterTest, PointMapperConvertsWindowCoordinatesForHighDensityScreens) {
    // A window of 400 x 300 coordinates drawn with 800 x 600 pixels.
    adapter.SetPointMapper([](int x, int y) { return Vector2{x * 2.0f, 600.0f - y * 2.0f}; });
    // The mapper doubles both values and then flips y: (10, 20) becomes (20, 600 - 40) = (20,
    // 560).
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    EXPECT_EQ(InputSystem::PrimaryTouchPosition(), (Vector2{20, 560}));
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f)); // a second finger does not move the primary touch
    EXPECT_EQ(InputSystem::PrimaryTouchPosition(), (Vector2{20, 560}));
}

// Hot-plugging with SDL's virtual controller: it appears, its button presses arrive, and it goes away.
TEST_F(SdlInputAdapterTest, ControllersComeAndGoWhilePlaying) {
    // The result is a device index, used below to detach the controller. It is not the instance id
    // that pad->Id() returns, so the two must not be swapped.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The update makes SDL read the virtual controller and queue what has changed. The queue is
    // then emptied completely before one frame runs, so all changes arrive together.
    auto pump = [&] {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            adapter.Handle(e);
        world.StepFrames(1);
    };
    pump();
    Gamepad* pad = InputSystem::CurrentGamepad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Layout(), "Gamepad");

    // SDL finds a joystick by instance id only once it has been opened, so this also shows that
    // the adapter opened the controller when it appeared.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad->Id());
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768); // SDL's up
    pump();
    EXPECT_TRUE(pad->IsPressed(GamepadButton::South));
    // SDL's Y axis grows downwards, so the sign is turned round. The raw range reaches -32768 but
    // only +32767, and full up still has to read as 1.
    EXPECT_FLOAT_EQ(pad->RawAxis(GamepadAxis::LeftY), 1.0f);

    // Copied beforehand so that the pad is not used once its device has been removed.
    const int id = pad->Id();
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(InputSystem::CurrentGamepad(), nullptr);
    EXPECT_EQ(InputSystem::FindDevice(InputDeviceKind::Gamepad, id), nullptr);
}
