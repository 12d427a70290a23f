/*
 * Checks how a button group picks one of its buttons, which state changes that causes and which
 * events it raises, in what order. Probe buttons and listeners on the group's three events write
 * into one shared log, so a single comparison covers both the calls and their sequence. MakeGroup
 * builds a group and lets it start; most tests then clear the log, act on the group or a button,
 * and compare.
 */
#include "framework/Runtime/Module.UI.Toggle/ToggleBtn.h"
#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using namespace Brasko::Module::UI::Toggle;

namespace {

// One static log serves every test and outlives the fixtures, so it must be emptied before a new
// scenario; MakeGroup does that first.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class ProbeToggle : public ToggleBtn {
protected:
    void OnToggleStateChanged(bool isOn) override {
        Log().push_back(GetGameObject()->Name() + (isOn ? ":on" : ":off"));
    }
};

} // namespace

ENGINE_REGISTER_AS(ProbeToggle, "ToggleTests_ProbeToggle");

namespace {

class ToggleTest : public ::testing::Test {
protected:
    // Builds the group inactive and activates it after the listeners are added, so that events
    // raised while it starts are logged too. The ids are 100 + i, which keeps an id from being
    // mistaken for an index. A second call in one test needs toggles and subs cleared first, since
    // both are appended to.
    ToggleBtnGroup* MakeGroup(int buttons, bool initOnStart = true, int initialIndex = 0) {
        Log().clear();
        auto* root = Engine::GameObject::Create("Group");
        root->SetActive(false);
        for (int i = 0; i < buttons; ++i) {
            auto* t = Engine::GameObject::Create("T" + std::to_string(i), root)->AddComponent<ProbeToggle>();
            t->SetId(100 + i);
            toggles.push_back(t);
        }
        group = root->AddComponent<ToggleBtnGroup>();
        group->initOnStart = initOnStart;
        group->initialIndex = initialIndex;
        subs.push_back(
            group->onToggle.AddListener([](int i) { Log().push_back("index " + std::to_string(i)); }));
        subs.push_back(
            group->onToggleId.AddListener([](int id) { Log().push_back("id " + std::to_string(id)); }));
        subs.push_back(group->onToggleObject.AddListener(
            [](ToggleBtn* t) { Log().push_back("object " + t->GetGameObject()->Name()); }));
        root->SetActive(true);
        world.StepFrames(1);
        return group;
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (auto* t : toggles)
            on.push_back(t->IsEnabled());
        return on;
    }

    Engine::Testing::HeadlessWorld world;
    ToggleBtnGroup* group = nullptr;
    std::vector<ProbeToggle*> toggles;
    std::vector<Engine::Subscription> subs;
};

TEST_F(ToggleTest, StartingInitialisesAndRaisesOnlyTheIndexOnce) {
    struct Case {
        int initialIndex;
        int expected;
    };
    // Indices outside 0 to 2 fall back to 0. For {1, 1} the log reads T0:off, T1:on, T2:off, index
    // 1, with no id or object entry.
    for (Case c : {Case{1, 1}, Case{5, 0}, Case{-1, 0}}) {
        toggles.clear();
        subs.clear();
        MakeGroup(3, true, c.initialIndex);
        EXPECT_EQ(group->CurrIndex(), c.expected) << c.initialIndex;
        EXPECT_EQ(group->CurrToggle(), toggles[c.expected]);
        std::vector<std::string> expected;
        for (int i = 0; i < 3; ++i)
            expected.push_back("T" + std::to_string(i) + (i == c.expected ? ":on" : ":off"));
        expected.push_back("index " + std::to_string(c.expected));
        EXPECT_EQ(Log(), expected) << c.initialIndex;
    }
}

TEST_F(ToggleTest, LeftFromTheFirstWrapsToTheLastWithTheThreeEventsInOrder) {
    MakeGroup(3);
    Log().clear();
    group->ToggleLeft();
    EXPECT_EQ(group->CurrIndex(), 2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old button goes off before the new one goes on, and the events follow when both states
    // are settled. Stepping left from 0 gives index 2 and so id 102.
    EXPECT_EQ(Log(), (std::vector<std::string>{"T0:off", "T2:on", "index 2", "id 102", "object T2"}));
    Log().clear();
    group->ToggleRight();
    EXPECT_EQ(group->CurrIndex(), 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"T2:off", "T0:on", "index 0", "id 100", "object T0"}));
}

TEST_F(ToggleTest, ClickingTheCurrentButtonOrAStrangerChangesNothing) {
    MakeGroup(3);
    auto* stranger = Engine::GameObject::Create("Stranger")->AddComponent<ProbeToggle>();
    // Cleared after the stranger is made, so that only the three calls below can add entries.
    Log().clear();
    toggles[0]->OnClick();
    group->Toggle(stranger);
    group->Toggle(nullptr);
    EXPECT_TRUE(Log().empty());
    // A click on another button does switch, which shows that the silence above is not due to
    // unconnected buttons.
    toggles[1]->OnClick();
    EXPECT_EQ(group->CurrIndex(), 1);
}

TEST_F(ToggleTest, InitializeRaisesNothingAndAGroupWithoutButtonsIgnoresEverything) {
    MakeGroup(3, false);
    EXPECT_TRUE(Log().empty()) << "no initialisation without initOnStart";
    EXPECT_EQ(group->CurrToggle(), nullptr);
    group->Toggle(toggles[2]);
    EXPECT_EQ(Log(), (std::vector<std::string>{"T2:on", "index 2", "id 102", "object T2"}))
        << "before initialisation the target is only switched on";
    Log().clear();
    // 5 is out of range and becomes 0. Every button is told its state, even T1, which was never
    // on, and no index event follows; the one seen on starting is not raised by Initialize.
    group->Initialize(5);
    EXPECT_EQ(group->CurrIndex(), 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"T0:on", "T1:off", "T2:off"}));

    toggles.clear();
    subs.clear();
    MakeGroup(0);
    Log().clear();
    group->ToggleLeft();
    group->Initialize(0);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ToggleTest, RefreshFindsButtonsAddedLater) {
    MakeGroup(2);
    group->ToggleRight();
    auto* extra = Engine::GameObject::Create("T2", group->GetGameObject())->AddComponent<ProbeToggle>();
    group->Refresh();
    EXPECT_EQ(group->Toggles().size(), 3u);
    EXPECT_EQ(group->CurrIndex(), 1);
    EXPECT_FALSE(extra->IsEnabled());
    // With the two old buttons a step right from index 1 would wrap to 0; reaching the new one
    // shows that Refresh extended the cycle and kept the selection.
    group->ToggleRight();
    EXPECT_EQ(group->CurrToggle(), extra);
}

} // namespace
