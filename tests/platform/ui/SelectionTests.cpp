/*
 * Checks which object holds the selection and which events and visual states that produces, then
 * how directional moves pass it on. RecordingSelectable writes its callbacks to the log that
 * `g_log` points at, and the fixture swaps that pointer in and out around a test. The exact order
 * of the entries matters, so tests usually clear the log after setting up. NavigationTest lays out
 * a grid and checks moves by geometry, by explicit links and by mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"

using namespace UiTesting;

namespace {

// Components are created through AddComponent and get no reference to the fixture, so they reach
// its log through this pointer. It is null outside a test, and Log() then drops the entry.
std::vector<std::string>* g_log = nullptr;

// A selectable that records its selection events and state transitions, and can select itself when
// it becomes highlighted, as hover-to-select elements do.
class RecordingSelectable : public Selectable {
public:
    bool selectOnHighlight = false;

    // Logs before calling the base, whose handling leads to the state change; that is why "select"
    // comes ahead of "state Selected" in the expected logs. OnDeselect does the same.
    void OnSelect(BaseEventData& e) override {
        Log("select");
        Selectable::OnSelect(e);
    }
    void OnDeselect(BaseEventData& e) override {
        Log("deselect");
        Selectable::OnDeselect(e);
    }

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        // Indexed by the numeric value of SelectionState, so the order here has to match the
        // enumerators.
        static const char* names[] = {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};
        Log(std::string("state ") + names[static_cast<int>(state)] + (instant ? " (instant)" : ""));
        // Runs before the base call on purpose: Select() starts a second transition while this one
        // is still on the stack. The inner one finishes first, and the base then runs for the
        // outer Highlighted state, which must not undo the selection.
        if (state == SelectionState::Highlighted && selectOnHighlight)
            Select();
        Selectable::DoStateTransition(state, instant);
    }

private:
    void Log(const std::string& what) {
        if (g_log)
            g_log->push_back(GetGameObject()->Name() + ": " + what);
    }
};

class SelectionTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        // Cleared before the base teardown, so components that change state while the world goes
        // away no longer write to the log.
        g_log = nullptr;
        UiTest::TearDown();
    }
    // The image serves as both the pointer target and the target graphic. Enabling a selectable
    // logs an instant transition, so tests clear the log after adding.
    RecordingSelectable* Add(const std::string& name, Vector2 center, Vector2 size = {60, 40}) {
        Image* image = ImageAt(name, center, size);
        auto* s = image->GetGameObject()->AddComponent<RecordingSelectable>();
        s->targetGraphic = image;
        return s;
    }
    std::string Selected() const {
        GameObject* go = events->CurrentSelectedGameObject();
        return go ? go->Name() : "(none)";
    }
    std::vector<std::string> log;
};

// Selecting the current object again, by the event system or by the component, must leave the log
// empty. On a real change the old object is fully deselected, state included, before the new one
// hears anything.
TEST_F(SelectionTest, SelectingTheSelectedObjectAgainSendsNothing) {
    RecordingSelectable* a = Add("A", {100, 100});
    RecordingSelectable* b = Add("B", {300, 100});
    log.clear();
    events->SetSelectedGameObject(a->GetGameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"A: select", "A: state Selected"}));
    log.clear();
    events->SetSelectedGameObject(a->GetGameObject());
    a->Select();
    EXPECT_TRUE(log.empty());
    events->SetSelectedGameObject(b->GetGameObject());
    EXPECT_EQ(log,
              (std::vector<std::string>{"A: deselect", "A: state Normal", "B: select", "B: state Selected"}));
    EXPECT_EQ(a->CurrentSelectionState(), SelectionState::Normal);
    EXPECT_EQ(b->CurrentSelectionState(), SelectionState::Selected);
}

TEST_F(SelectionTest, TransitionMaySelectFromInside) {
    RecordingSelectable* a = Add("A", {100, 100});
    a->selectOnHighlight = true;
    log.clear();
    // The pointer reaches the element's centre without a press, so the highlight alone has to set
    // off the selection.
    events->PointerMove({100, 100});
    // The highlight selects; the selection's own transition runs inside the highlight's.
    EXPECT_EQ(log, (std::vector<std::string>{"A: state Highlighted", "A: select", "A: state Selected"}));
    EXPECT_EQ(Selected(), "A");
    EXPECT_EQ(a->CurrentSelectionState(), SelectionState::Selected);
}

// Disabling the component does not take the selection from its object, so enabling it again goes
// straight to Selected, without a fade.
TEST_F(SelectionTest, EnablingTransitionsInstantlyToTheCurrentState) {
    RecordingSelectable* a = Add("A", {100, 100});
    events->SetSelectedGameObject(a->GetGameObject());
    a->SetEnabled(false);
    log.clear();
    a->SetEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A: state Selected (instant)"}));
}

TEST_F(SelectionTest, NotInteractableShowsDisabledAndLosesTheSelection) {
    RecordingSelectable* a = Add("A", {100, 100});
    events->SetSelectedGameObject(a->GetGameObject());
    // Turning interaction off also clears the event system's selection, so no element stays
    // selected that cannot be used.
    a->SetInteractable(false);
    EXPECT_EQ(Selected(), "(none)");
    EXPECT_EQ(a->CurrentSelectionState(), SelectionState::Disabled);
    a->SetInteractable(true);
    // The element's own flag is on again here; the group on the same object is enough to make it
    // non-interactable and show Disabled at once.
    a->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(a->IsInteractable());
    EXPECT_EQ(a->CurrentSelectionState(), SelectionState::Disabled);
}

// A 3 x 2 grid of selectables, 200 pixels apart, plus one far off to the right of the middle row.
class NavigationTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        // The letter is the column and the digit the row, counted from the top: a1 is at (200,
        // 400), c1 at (600, 400) and b2 at (400, 200).
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                Add(std::string(1, char('a' + col)) + std::to_string(row + 1),
                    {200.0f + col * 200.0f, 400.0f - row * 200.0f});
        Add("far", {1200, 380});
    }
    // Selects `from` first, since a move starts at the current selection. If the move finds no
    // target the selection stays, and the result is `from` again.
    std::string After(const std::string& from, MoveDirection dir) {
        events->SetSelectedGameObject(canvasObject->GetTransform()->Find(from)->GetGameObject());
        events->Move(dir);
        return Selected();
    }
};

TEST_F(NavigationTest, GeometryPicksTheNearestInTheDirection) {
    struct Case {
        const char* from;
        MoveDirection dir;
        const char* to;
    };
    // From c1, "far" is 600 to the right and 20 lower, and is still chosen because nothing nearer
    // lies that way. Moves off the left or top edge stay put, with no wrapping to the other side.
    const Case cases[] = {
        {"a1", MoveDirection::Right, "b1"},  {"b1", MoveDirection::Left, "a1"},
        {"a1", MoveDirection::Down, "a2"},   {"b2", MoveDirection::Up, "b1"},
        {"c1", MoveDirection::Right, "far"}, {"a1", MoveDirection::Left, "a1"},
        {"a1", MoveDirection::Up, "a1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_EQ(After(c.from, c.dir), c.to);
    }
}

TEST_F(NavigationTest, ExplicitLinksAndModesOverrideGeometry) {
    auto* a1 = canvasObject->GetTransform()->Find("a1")->GetGameObject()->GetComponent<Selectable>();
    auto* c2 = canvasObject->GetTransform()->Find("c2")->GetGameObject()->GetComponent<Selectable>();
    a1->navigation.mode = Navigation::Mode::Explicit;
    a1->navigation.selectOnRight = c2;
    EXPECT_EQ(After("a1", MoveDirection::Right), "c2");
    // Explicit mode follows only the links that are set, so without a link downwards the move goes
    // nowhere, although a2 lies right below.
    EXPECT_EQ(After("a1", MoveDirection::Down), "a1");
    a1->navigation.mode = Navigation::Mode::Vertical;
    // Vertical mode drops sideways moves, including the link to c2 that is still set, and goes
    // back to geometry for up and down.
    EXPECT_EQ(After("a1", MoveDirection::Right), "a1");
    EXPECT_EQ(After("a1", MoveDirection::Down), "a2");
    // Elements that cannot take the selection are passed over.
    canvasObject->GetTransform()->Find("b1")->GetGameObject()->GetComponent<Selectable>()->SetInteractable(
        false);
    // With b1 out, a1 and c1 are equally far from b2 on either side; the expected winner is a1,
    // which was added first. Its Vertical mode limits moves away from it, not moves onto it.
    EXPECT_EQ(After("b2", MoveDirection::Up), "a1");
}

} // namespace
