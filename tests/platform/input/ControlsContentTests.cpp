/*
 * Checks the Input/Controls asset as content, loading it into a headless world and testing what it
 * declares. One test adds devices and asks which control scheme takes each; the other queues key
 * and pad events, steps frames and reads the value of the move action. A renamed scheme or a lost
 * binding in the asset therefore fails here.
 */
#include <gtest/gtest.h>

#include "platform/data/Assets.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

// The shipped input configuration: the four scheme names the game compares with, and the moves.
TEST(ControlsContent, NamesTheFourSchemesAndTakesEveryDeviceKind) {
    Testing::HeadlessWorld world;
    auto* controls = Assets::Load<InputActionAsset>("Input/Controls");
    std::vector<std::string> names;
    for (auto& s : controls->ControlSchemes())
        names.push_back(s.name);
    // "touch" comes first: a player input without a default scheme starts with it, as the phone build does.
    EXPECT_EQ(names, (std::vector<std::string>{"touch", "keyboard", "gamepad", "switch"}));
    struct Case {
        InputDeviceKind kind;
        std::string layout;
        std::string scheme;
    };
    // A mouse falls under touch, not keyboard. The two gamepads differ only in layout, so the
    // layout has to decide between them.
    for (auto& c : std::vector<Case>{{InputDeviceKind::Keyboard, "", "keyboard"},
                                     {InputDeviceKind::Mouse, "", "touch"},
                                     {InputDeviceKind::Touchscreen, "", "touch"},
                                     {InputDeviceKind::Gamepad, "Gamepad", "gamepad"},
                                     {InputDeviceKind::Gamepad, "SwitchGamepad", "switch"}}) {
        // Two cases share the gamepad kind, so the comparison adds 1 for the Switch layout and
        // gives the second pad its own id.
        auto* device = InputSystem::AddDevice(
            c.kind, 50 + static_cast<int>(c.kind) + (c.layout == "SwitchGamepad"), c.layout);
        const auto* scheme = controls->SchemeFor(*device);
        ASSERT_NE(scheme, nullptr) << c.scheme;
        EXPECT_EQ(scheme->name, c.scheme);
    }
}

TEST(ControlsContent, MoveTakesArrowsWasdStickAndPad) {
    Testing::HeadlessWorld world;
    auto* move = Assets::Load<InputActionAsset>("Input/Controls")->FindAction("Player/Move");
    ASSERT_NE(move, nullptr);
    // A disabled action does not react to input, so it is enabled before any event is queued.
    move->Enable();
    struct Case {
        std::vector<InputEvent> press, release;
        Vector2 expected;
    };
    // Positive y is up for keys and stick alike: the up arrow gives 1, and the stick's LeftY of -1
    // arrives as -1 with no change of sign.
    std::vector<Case> cases{
        {{InputEvent::KeyDown(Key::UpArrow)}, {InputEvent::KeyUp(Key::UpArrow)}, {0, 1}},
        {{InputEvent::KeyDown(Key::A)}, {InputEvent::KeyUp(Key::A)}, {-1, 0}},
        {{InputEvent::GamepadAxisMove(GamepadAxis::LeftY, -1.0f)},
         {InputEvent::GamepadAxisMove(GamepadAxis::LeftY, 0.0f)},
         {0, -1}},
        {{InputEvent::GamepadButtonDown(GamepadButton::DpadRight)},
         {InputEvent::GamepadButtonUp(GamepadButton::DpadRight)},
         {1, 0}},
    };
    for (auto& c : cases) {
        for (auto& e : c.press)
            InputSystem::QueueEvent(e);
        // Queued events are processed as the frame runs, so the value is read only after this
        // step.
        world.StepFrames(1);
        EXPECT_EQ(move->ReadValue<Vector2>(), c.expected);
        // Releasing returns the action to rest, so no case adds to the next. The Waiting phase
        // confirms that nothing is still held.
        for (auto& e : c.release)
            InputSystem::QueueEvent(e);
        world.StepFrames(1);
        EXPECT_EQ(move->Phase(), InputActionPhase::Waiting);
    }
    move->Disable();
}
