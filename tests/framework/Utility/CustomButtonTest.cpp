/*
 * Sends pointer, submit and shortcut calls to a CustomButton and checks the events it raises, its
 * scale and its dimming. Listeners append a word for each event to one shared list, so a test can
 * compare order and count at once. Events are there as soon as the call returns, but scale changes
 * run over time, so the world is stepped before they are read.
 */
#include "framework/Runtime/Utility/CustomButton.h"
#include "framework/Runtime/Data/ButtonTweenConfig.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEventData.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using Brasko::Utility::CustomButton;
using Engine::UI::PointerButton;

namespace {

// The default preset: down to (1.2, 0.8, 1) in 0.15 s, back in 0.1 s; frames of 1/64 s.
class CustomButtonTest : public ::testing::Test {
protected:
    // Switches the object on last, so that the button wakes with its group, flags and listeners
    // set. Waking must raise no event, since the tests compare the whole list.
    CustomButton* Make(bool enabled = true) {
        auto* go = Engine::GameObject::Create("Button");
        go->SetActive(false);
        group = go->AddComponent<Engine::UI::CanvasGroup>();
        button = go->AddComponent<CustomButton>();
        button->canvasGroup = group;
        button->isEnabled = enabled;
        button->useDown = button->useUp = true;
        subs.push_back(button->onPointerClick.AddListener([this] { events.push_back("click"); }));
        subs.push_back(button->onPointerDown.AddListener([this] { events.push_back("down"); }));
        subs.push_back(button->onPointerUp.AddListener([this] { events.push_back("up"); }));
        subs.push_back(button->onEnableStateChanged.AddListener(
            [this](bool on) { events.push_back(on ? "enabled" : "disabled"); }));
        go->SetActive(true);
        return button;
    }
    Engine::UI::PointerEventData Pointer(PointerButton which) {
        Engine::UI::PointerEventData e(nullptr);
        e.button = which;
        return e;
    }
    float ScaleX() const { return button->GetTransform()->LocalScale().x; }

    Engine::Testing::HeadlessWorld world;
    Engine::UI::CanvasGroup* group = nullptr;
    CustomButton* button = nullptr;
    std::vector<std::string> events;
    // Holds the subscriptions beyond the end of Make, for as long as the test runs.
    std::vector<Engine::Subscription> subs;
};

TEST_F(CustomButtonTest, ARightClickPlaysThePressButRaisesNoClick) {
    Make();
    auto right = Pointer(PointerButton::Right);
    button->OnPointerDown(right);
    // Longer than the 0.15 s press, so the scale has come to rest at 1.2; the same wait later
    // covers the 0.1 s release.
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.2f);
    button->OnPointerUp(right);
    button->OnPointerClick(right);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    // No press comes before this click: the left button alone decides that the event is raised.
    auto left = Pointer(PointerButton::Left);
    button->OnPointerClick(left);
    EXPECT_EQ(events.back(), "click");
}

TEST_F(CustomButtonTest, AShortcutClicksAtOnceWhileThePressAndReleaseRun) {
    Make();
    button->ShortcutClick();
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
    world.StepSeconds(0.15);
    EXPECT_GT(ScaleX(), 1.1f) << "pressed";
    // Now 0.2 s in, about halfway through the release that began at 0.15 s.
    world.StepSeconds(0.05);
    EXPECT_LT(ScaleX(), 1.2f) << "releasing";
    world.StepSeconds(0.1);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "done after 0.25 s";
}

TEST_F(CustomButtonTest, ADisabledButtonIsDimmedAndIgnoresEverything) {
    Make(false);
    // Dimmed as soon as the object is switched on, with no frame needed.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    auto left = Pointer(PointerButton::Left);
    button->OnPointerDown(left);
    button->OnPointerUp(left);
    button->OnPointerClick(left);
    button->ShortcutClick();
    Engine::UI::BaseEventData submit(nullptr);
    button->OnSubmit(submit);
    world.StepSeconds(0.3);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);

    button->SetIsEnabled(true);
    button->SetIsEnabled(true);
    EXPECT_EQ(events, (std::vector<std::string>{"enabled"})) << "the same value raises nothing";
    // Enabling brightens the group gradually: after 0.1 s alpha is between 0.5 and 1, and after
    // 0.21 s it has arrived.
    world.StepSeconds(0.1);
    EXPECT_GT(group->Alpha(), 0.5f);
    EXPECT_LT(group->Alpha(), 1.0f);
    world.StepSeconds(0.11);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

} // namespace
