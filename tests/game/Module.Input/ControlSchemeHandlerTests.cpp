/*
 * Checks how ControlSchemeHandler writes the name of the active control scheme into a shared
 * string variable. The first test calls the handler directly to pin down its start-up rule, and
 * the second loads a scene where PlayerInput notifies it and feeds in device events. In both, the
 * variable is declared before the world, so it is destroyed after the handler that points to it.
 */
#include "game/Scripts/Module.Input/ControlSchemeHandler.h"

#include "platform/engine/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/shared/Variable.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>

using Tovrin::Module::Input::ControlSchemeHandler;

TEST(ControlSchemeHandler, EnablingSaysTouchAndTheFirstNotificationKeepsIt) {
    auto scheme = std::make_unique<Shared::StringVariable>();
    Engine::Testing::HeadlessWorld world;
    auto* h = Engine::GameObject::Create("Input")->AddComponent<ControlSchemeHandler>();
    h->currentControlScheme = scheme.get();
    // The component was added to an active object before it had its variable. Switching the object
    // off and on runs the enabling again, now with a variable to write to.
    h->GetGameObject()->SetActive(false);
    h->GetGameObject()->SetActive(true);
    EXPECT_EQ(scheme->Value(), "touch");
    // The first notification only marks the handler as initialised and its scheme is dropped; the
    // same name sent again below is written.
    h->OnControlsChanged("gamepad");
    EXPECT_TRUE(h->IsInitialized());
    EXPECT_EQ(scheme->Value(), "touch");
    h->OnControlsChanged("gamepad");
    EXPECT_EQ(scheme->Value(), "gamepad");
    // Re-enabling starts from touch again, but stays initialised: the next notification writes.
    h->GetGameObject()->SetActive(false);
    h->GetGameObject()->SetActive(true);
    EXPECT_EQ(scheme->Value(), "touch");
    h->OnControlsChanged("keyboard");
    EXPECT_EQ(scheme->Value(), "keyboard");
}

TEST(ControlSchemeHandler, WiredToThePlayerInputItFollowsTheDeviceInUse) {
    auto scheme = std::make_unique<Shared::StringVariable>();
    scheme->SetName("ControlSchemeTestVariable");
    Engine::Testing::HeadlessWorld world;
    Engine::Scene* scene = world.LoadSceneJson(R"({"objects": [
      {"name": "Player", "components": [
        {"$type": "ControlSchemeHandler"},
        {"$type": "PlayerInput", "actions": {"asset": "Input/Controls"}, "defaultControlScheme": "touch",
         "onControlsChanged": [{"target": {"ref": "Player", "component": "ControlSchemeHandler"},
                                "method": "OnControlsChanged"}]}]}
    ]})");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    auto* h = scene->GetRootGameObjects()[0]->GetComponent<ControlSchemeHandler>();
    h->currentControlScheme = scheme.get();
    // The variable is attached only after the scene has loaded, so its starting value is set by
    // hand.
    scheme->SetValue("touch");
    world.StepFrames(2);
    EXPECT_EQ(scheme->Value(), "touch");

    struct Step {
        Engine::InputEvent event;
        const char* expected;
    };
    // The rows run in order and each starts from the scheme the last one left. Adding a device
    // does not change the scheme, so that row still expects "keyboard"; only the button press from
    // device 7 brings "switch".
    const Step steps[] = {
        {Engine::InputEvent::KeyDown(Engine::Key::Space), "keyboard"},
        {Engine::InputEvent::GamepadAxisMove(Engine::GamepadAxis::LeftX, 1.0f), "gamepad"},
        {Engine::InputEvent::KeyDown(Engine::Key::Enter), "keyboard"},
        // A pad the input layer reports as the handheld console's own kind is its own scheme.
        {Engine::InputEvent::DeviceAdded(Engine::InputDeviceKind::Gamepad, 7, "SwitchGamepad"), "keyboard"},
        {Engine::InputEvent::GamepadButtonDown(Engine::GamepadButton::South, 7), "switch"},
    };
    for (const Step& s : steps) {
        Engine::InputSystem::QueueEvent(s.event);
        // A queued event is handled in the next frame, so the variable can be read only after this
        // step.
        world.StepFrames(1);
        EXPECT_EQ(scheme->Value(), s.expected);
    }
}
