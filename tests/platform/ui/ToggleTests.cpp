/*
 * Builds toggles on the fixture's canvas, drives them with simulated clicks, submits and direct
 * calls, and checks their state, check mark and change events. Each toggle's listener appends a
 * line such as "A off" to one log shared by the test, so the order of events across several
 * toggles can be compared as well as their number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace UiTesting;

namespace {

class ToggleTest : public UiTest {
protected:
    // The check mark sits at {20, 20} from the corner of a 40 x 40 box, which is its centre, just
    // where the tests click. It is no raycast target, so the box takes the hit.
    Toggle* Add(const std::string& name, Vector2 at, bool on, ToggleGroup* group = nullptr) {
        Image* box = ImageAt(name, at, {40, 40});
        Image* check = ImageAt(name + "Check", {20, 20}, {30, 30}, box->GetGameObject());
        check->SetRaycastTarget(false);
        auto* t = box->GetGameObject()->AddComponent<Toggle>();
        t->graphic = check;
        // The state is set before the toggle joins its group, so a toggle built on enters the
        // group already on. The listener comes last, which keeps this setup out of its log.
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        subscriptions.push_back(t->onValueChanged.AddListener(
            [this, name](bool v) { log.push_back(name + (v ? " on" : " off")); }));
        return t;
    }
    static bool CheckShown(Toggle* t) { return t->graphic->Enabled(); }

    std::vector<std::string> log;
    // Declared after log, so it is destroyed before the strings the listeners append to.
    std::vector<Subscription> subscriptions;
};

TEST_F(ToggleTest, AClickOrASubmitFlipsItAndShowsTheCheckMark) {
    Toggle* t = Add("Sound", {100, 100}, false);
    EXPECT_FALSE(CheckShown(t));
    events->Click({100, 100});
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(CheckShown(t));
    t->Select();
    events->Submit();
    EXPECT_FALSE(t->IsOn());
    EXPECT_FALSE(CheckShown(t));
    EXPECT_EQ(log, (std::vector<std::string>{"Sound on", "Sound off"}));
}

TEST_F(ToggleTest, SettingWithoutNotifyShowsButRaisesNothing) {
    Toggle* t = Add("Sound", {100, 100}, false);
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(CheckShown(t));
    t->SetIsOn(true); // unchanged
    EXPECT_TRUE(log.empty());
    t->SetInteractable(false);
    events->Click({100, 100});
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
    auto* group = GameObject::Create("Group", canvasObject)->AddComponent<ToggleGroup>();
    Toggle* a = Add("A", {100, 100}, true, group);
    Toggle* b = Add("B", {200, 100}, false, group);
    Toggle* c = Add("C", {300, 100}, false, group);
    events->Click({200, 100});
    // The toggle being replaced must report before the one that was clicked.
    EXPECT_EQ(log, (std::vector<std::string>{"A off", "B on"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});
    log.clear();
    events->Click({200, 100}); // the last one on stays on
    EXPECT_TRUE(b->IsOn());
    EXPECT_TRUE(log.empty());
    // With switching off allowed, the same click that did nothing above now leaves the group with
    // no toggle on.
    group->SetAllowSwitchOff(true);
    events->Click({200, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
    c->SetIsOn(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), c);
    EXPECT_FALSE(a->IsOn());
    EXPECT_FALSE(CheckShown(a));
}

TEST_F(ToggleTest, ASecondToggleStartingOnTurnsTheFirstOff) {
    auto* group = GameObject::Create("Group", canvasObject)->AddComponent<ToggleGroup>();
    Toggle* a = Add("A", {100, 100}, true, group);
    Toggle* b = Add("B", {200, 100}, true, group);
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(b->IsOn());
    b->GetGameObject()->SetActive(false); // a disabled toggle leaves its group
    EXPECT_TRUE(group->ActiveToggles().empty());
}

} // namespace
