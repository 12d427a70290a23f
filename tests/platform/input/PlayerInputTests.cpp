/*
 * Runs a PlayerInput on a live object and checks which control scheme it reports, how its action
 * events fire and what it says when a device goes away. The fixture makes an asset from JSON,
 * hands it to the component while the object is inactive, then activates the object and runs a
 * frame. After that, Send queues one event and runs one frame, so a result can be checked right
 * after it. The last test needs no component and checks the errors of faulty assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PlayerInput.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Schemes are told apart by layout name: a SwitchGamepad selects "switch" although it is a gamepad
// too. The mouse is listed under "touch", so moving it selects that scheme.
constexpr const char* Controls = R"({"$type": "InputActionAsset",
  "maps": [{"name": "Player", "actions": [
      {"name": "Move", "type": "Vector2", "bindings": [
          {"composite": "2DVector", "up": "keyboard/upArrow", "down": "keyboard/downArrow",
           "left": "keyboard/leftArrow", "right": "keyboard/rightArrow"},
          {"path": "gamepad/leftStick"}]},
      {"name": "Press", "type": "Button", "bindings": [{"path": "touch/press"}]}]}],
  "controlSchemes": [
      {"name": "touch", "devices": ["Touchscreen", "Mouse"]},
      {"name": "keyboard", "devices": ["Keyboard"]},
      {"name": "gamepad", "devices": ["Gamepad"]},
      {"name": "switch", "devices": ["SwitchGamepad"]}]})";

class PlayerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter gives each test an asset path of its own, so none meets an asset that an
        // earlier test has registered. The cast gives null for a wrong type, and the assertion
        // then stops the setup.
        asset = dynamic_cast<InputActionAsset*>(
            Assets::AddFromJson("Input/TestControls" + std::to_string(++serial), Controls));
        ASSERT_NE(asset, nullptr);
        auto* go = GameObject::Create("Player");
        // The object stays inactive until the asset, the default scheme and the listener are in
        // place. Otherwise the component could start without them, and the first scheme
        // announcement would be missed.
        go->SetActive(false);
        player = go->AddComponent<PlayerInput>();
        player->actions = asset;
        player->defaultControlScheme = "touch";
        recording = player->onControlsChanged.AddListener([this](std::string s) { schemes.push_back(s); });
        go->SetActive(true);
        world.StepFrames(1);
    }
    void Send(const InputEvent& e) {
        InputSystem::QueueEvent(e);
        world.StepFrames(1);
    }

    // Static because every test gets a new fixture, and a plain member would start at 0 each time.
    static inline int serial = 0;
    Testing::HeadlessWorld world;
    InputActionAsset* asset = nullptr;
    PlayerInput* player = nullptr;
    std::vector<std::string> schemes;
    // Members are destroyed from the last to the first, so this subscription goes before the
    // vector its listener writes to and before the world.
    Subscription recording;
};

} // namespace

TEST_F(PlayerInputTest, AnnouncesItsFirstSchemeOnceWhenItStarts) {
    // No device has been used yet, so this single entry comes from the default scheme alone.
    EXPECT_EQ(schemes, std::vector<std::string>{"touch"});
    EXPECT_EQ(player->CurrentControlScheme(), "touch");
    EXPECT_TRUE(asset->FindAction("Player/Move")->Enabled());
}

TEST_F(PlayerInputTest, SchemeFollowsTheDeviceInUse) {
    // No action in the asset is bound to this button. Using the device is enough to change the
    // scheme.
    Send(InputEvent::GamepadButtonDown(GamepadButton::South));
    EXPECT_EQ(player->CurrentControlScheme(), "gamepad");
    Send(InputEvent::GamepadButtonUp(GamepadButton::South));
    Send(InputEvent::KeyDown(Key::LeftArrow));
    EXPECT_EQ(player->CurrentControlScheme(), "keyboard");
    Send(InputEvent::KeyUp(Key::LeftArrow)); // releases are not use
    Send(InputEvent::MouseMove({5, 5}));
    EXPECT_EQ(player->CurrentControlScheme(), "touch");
    Send(InputEvent::DeviceAdded(InputDeviceKind::Gamepad, 3, "SwitchGamepad"));
    EXPECT_EQ(player->CurrentControlScheme(), "touch"); // plugging in is not use
    // The last argument picks the pad with the id 3, whose layout leads to "switch" and not to
    // "gamepad".
    Send(InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 0.9f, 3));
    EXPECT_EQ(player->CurrentControlScheme(), "switch");
    EXPECT_EQ(schemes, (std::vector<std::string>{"touch", "gamepad", "keyboard", "touch", "switch"}));
}

TEST_F(PlayerInputTest, SchemeSwitchesBeforeTheActionReports) {
    std::string seen;
    // An action can be looked up by its bare name here and with its map in front elsewhere.
    auto seeing = asset->FindAction("Move")->Performed().Add([&](const CallbackContext&) {
        // Keeps the scheme seen by the first report only, so later calls cannot hide a wrong
        // order.
        if (seen.empty())
            seen = player->CurrentControlScheme();
    });
    Send(InputEvent::KeyDown(Key::UpArrow));
    // The scheme was "touch" until this key event, so seeing "keyboard" inside the callback shows
    // that the switch came first within the same frame.
    EXPECT_EQ(seen, "keyboard");
}

TEST_F(PlayerInputTest, ActionEventsCarryEveryPhaseAndStopWhenDisabled) {
    // Switched off while the list is changed, so the new event is in place when the component
    // becomes active again.
    player->GetGameObject()->SetActive(false);
    PlayerInputActionEvent e;
    e.action = "Player/Move";
    player->actionEvents.push_back(e);
    std::vector<InputActionPhase> phases;
    // push_back stored a copy of e, so the listener has to go on the element in the vector; one
    // added to e would not be on the entry the component uses.
    auto recording = player->actionEvents.back().onAction.AddListener(
        [&](CallbackContext c) { phases.push_back(c.phase); });
    player->GetGameObject()->SetActive(true);
    Send(InputEvent::KeyDown(Key::RightArrow));
    Send(InputEvent::KeyUp(Key::RightArrow));
    EXPECT_EQ(phases,
              (std::vector<InputActionPhase>{InputActionPhase::Started, InputActionPhase::Performed,
                                             InputActionPhase::Performed, InputActionPhase::Canceled}));
    // Disabling the component also disables the actions of its asset, and the key press after it
    // must leave the four recorded phases as they are.
    player->SetEnabled(false);
    EXPECT_FALSE(asset->FindAction("Move")->Enabled());
    Send(InputEvent::KeyDown(Key::RightArrow));
    EXPECT_EQ(phases.size(), 4u);
}

TEST_F(PlayerInputTest, LosingTheLastDeviceOfTheSchemeIsReported) {
    int lost = 0, regained = 0;
    auto losing = player->onDeviceLost.AddListener([&] { ++lost; });
    auto regaining = player->onDeviceRegained.AddListener([&] { ++regained; });
    Send(InputEvent::DeviceAdded(InputDeviceKind::Gamepad, 1));
    // The press makes "gamepad" the current scheme. Without it the scheme would still be "touch",
    // and the pad's removal would not concern it.
    Send(InputEvent::GamepadButtonDown(GamepadButton::Start, 1));
    Send(InputEvent::DeviceRemoved(InputDeviceKind::Gamepad, 1));
    EXPECT_EQ(lost, 1);
    // The new pad has another id, so any device that fits the scheme counts as regained, and no
    // button has to be pressed on it first.
    Send(InputEvent::DeviceAdded(InputDeviceKind::Gamepad, 2));
    EXPECT_EQ(regained, 1);
    EXPECT_EQ(player->CurrentControlScheme(), "gamepad");
}

TEST_F(PlayerInputTest, UnknownSchemeIsRefused) {
    // The name is not among the asset's schemes, so the call returns false. A known name is
    // accepted and announced to listeners just like a switch caused by a device.
    EXPECT_FALSE(player->SwitchCurrentControlScheme("joystick"));
    EXPECT_TRUE(player->SwitchCurrentControlScheme("keyboard"));
    EXPECT_EQ(schemes.back(), "keyboard");
}

TEST(InputActionAssetTest, BrokenConfigurationsNameTheFileAndField) {
    Testing::HeadlessWorld world;
    struct Case {
        const char* json;
        const char* expected;
    };
    // The field paths count from zero, and a repeated name is reported at its second use, as in
    // actions[1] and controlSchemes[1].
    std::vector<Case> cases{
        {R"({"$type": "InputActionAsset", "maps": [{"name": "P", "actions": [{"name": "A", "type": "Stick"}]}]})",
         "field \"maps[0].actions[0].type\": unknown action type \"Stick\""},
        {R"({"$type": "InputActionAsset", "maps": [{"name": "P", "actions": [{"name": "A", "bindings": [{"path": "keyboard/nope"}]}]}]})",
         "field \"maps[0].actions[0].bindings[0].path\": unknown control \"keyboard/nope\""},
        {R"({"$type": "InputActionAsset", "maps": [{"name": "P", "actions": [{"name": "A"}, {"name": "A"}]}]})",
         "field \"maps[0].actions[1].name\""},
        {R"({"$type": "InputActionAsset", "maps": [{"name": ""}]})", "field \"maps[0].name\""},
        {R"({"$type": "InputActionAsset", "controlSchemes": [{"name": "touch"}, {"name": "touch"}]})",
         "field \"controlSchemes[1].name\""},
    };
    int i = 0;
    for (auto& c : cases) {
        std::string path = "Input/Broken" + std::to_string(i++);
        std::string error;
        // A faulty asset is reported by an exception. If none is thrown, error stays empty and
        // both searches below fail the test.
        try {
            Assets::AddFromJson(path, c.json);
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(path + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
