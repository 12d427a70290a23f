/*
 * Feeds key events to a button shortcut and pointer events to a joystick, and checks the clicks,
 * the stick's output and the position of its knob. Keys go through the input queue and take effect
 * in the next world frame, while the joystick's handlers are called directly with screen positions
 * computed from local ones. Both components are set up on an object that is switched off, so that
 * they wake with their fields filled in.
 */
#include "framework/Runtime/UI/SimpleButtonShortCut.h"
#include "framework/Runtime/UI/SimpleJoystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using Brasko::UI::SimpleButtonShortCut;
using Brasko::UI::SimpleJoystick;
using Engine::Vector2;

namespace {

TEST(SimpleButtonShortCutTest, TheKeyClicksTheButtonEvenWhenItIsNotInteractable) {
    Engine::Testing::HeadlessWorld world;
    auto* go = Engine::GameObject::Create("Undo");
    go->SetActive(false);
    auto* button = go->AddComponent<Engine::UI::Button>();
    auto* shortcut = go->AddComponent<SimpleButtonShortCut>();
    shortcut->shortCutKey = Engine::Key::Z;
    go->SetActive(true);
    button->SetInteractable(false);
    int clicks = 0;
    auto sub = button->onClick.AddListener([&] { ++clicks; });
    // A frame without any key, to show that the shortcut does not click by itself.
    world.StepFrames(1);
    EXPECT_EQ(clicks, 0);
    // Each key gets a frame of its own. X must do nothing, so the single click counted afterwards
    // comes from Z.
    for (Engine::Key key : {Engine::Key::X, Engine::Key::Z}) {
        Engine::InputSystem::QueueEvent(Engine::InputEvent::KeyDown(key));
        world.StepFrames(1);
    }
    EXPECT_EQ(clicks, 1);
    world.StepFrames(1);
    EXPECT_EQ(clicks, 1) << "only in the frame the key went down";
}

// The base is 200 units wide at the centre of the stick's own rectangle.
class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize({1280, 720});
        auto* go = Engine::GameObject::Create("Stick");
        go->SetActive(false);
        own = go->AddComponent<Engine::UI::RectTransform>();
        // The rectangle is as large as the screen and centred on it, so local (0, 0) is the
        // screen's middle and local (50, 0) lies at world (690, 360).
        own->SetSizeDelta({1280, 720});
        own->SetPosition({640, 360, 0});
        outer = Engine::GameObject::Create("Outer", go)->AddComponent<Engine::UI::RectTransform>();
        outer->SetSizeDelta({200, 200});
        inner = Engine::GameObject::Create("Inner", outer->GetGameObject())
                    ->AddComponent<Engine::UI::RectTransform>();
        stick = go->AddComponent<SimpleJoystick>();
        stick->joystickOuter = outer;
        stick->joystickInner = inner;
        go->SetActive(true);
    }
    // Lets the tests give pointer positions in the stick's own space, relative to its centre. The
    // conversion goes through world space and uses no camera.
    Vector2 ScreenOf(Vector2 local) {
        Engine::Vector3 world = own->TransformPoint({local.x, local.y, 0});
        return Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, world);
    }
    void Press(Vector2 local) {
        Engine::UI::PointerEventData e(nullptr);
        e.position = ScreenOf(local);
        stick->OnPointerDown(e);
    }

    Engine::Testing::HeadlessWorld world;
    Engine::UI::RectTransform* own = nullptr;
    Engine::UI::RectTransform* outer = nullptr;
    Engine::UI::RectTransform* inner = nullptr;
    SimpleJoystick* stick = nullptr;
};

TEST_F(JoystickTest, OutputGrowsToOneAtTheRimAndTheKnobStaysInside) {
    world.StepFrames(1);
    // Half of the outer rectangle's width of 200.
    EXPECT_FLOAT_EQ(stick->joystickRadius, 100.0f);
    struct Case {
        Vector2 pointer;
        Vector2 output, normalized, knob;
    };
    // At 50 the output is 50 / 100 = 0.5 while the normalized one is already 1. At 300 the pointer
    // is past the rim, so the output stops at 1 and the knob at 100. At the centre there is no
    // direction, and the normalized output must be zero.
    for (Case c : {Case{{50, 0}, {0.5f, 0}, {1, 0}, {50, 0}}, Case{{300, 0}, {1, 0}, {1, 0}, {100, 0}},
                   Case{{0, -30}, {0, -0.3f}, {0, -1}, {0, -30}}, Case{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}) {
        Press(c.pointer);
        EXPECT_NEAR(stick->Output().x, c.output.x, 1e-5f) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(stick->Output().y, c.output.y, 1e-5f) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(stick->OutputNormalized(), c.normalized);
        EXPECT_NEAR(inner->AnchoredPosition().x, c.knob.x, 1e-4f);
        EXPECT_NEAR(inner->AnchoredPosition().y, c.knob.y, 1e-4f);
    }
    Engine::UI::PointerEventData e(nullptr);
    stick->OnPointerUp(e);
    EXPECT_EQ(stick->Output(), (Vector2{0, 0}));
    EXPECT_EQ(inner->AnchoredPosition(), (Vector2{0, 0}));
    // Within the rim: with the stick still pressed this would give 0.8.
    e.position = ScreenOf({80, 0});
    stick->OnPointerMove(e);
    EXPECT_EQ(stick->Output(), (Vector2{0, 0})) << "moves count only while pressed";
}

TEST_F(JoystickTest, ABaseWithoutWidthGivesNoOutput) {
    // Done before the first frame, so the stick has to cope with a radius of 0.
    outer->SetSizeDelta({0, 0});
    world.StepFrames(1);
    Press({50, 20});
    EXPECT_EQ(stick->Output(), (Vector2{0, 0}));
    EXPECT_EQ(stick->OutputNormalized(), (Vector2{0, 0}));
    EXPECT_EQ(inner->AnchoredPosition(), (Vector2{0, 0}));
    // A plain 1 / radius would be infinite here and would spread into the outputs.
    EXPECT_TRUE(std::isfinite(stick->joystickRadiusReversed));
}

} // namespace
