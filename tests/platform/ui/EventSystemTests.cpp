/*
 * Checks how pointer positions are turned into hits and how those hits become events on objects.
 * The hit tests place overlapping images and ask which is on top as sibling order, canvas order,
 * groups and cameras change. The pointer tests attach a probe that writes each event into a shared
 * log, so that both the choice of receiver and the order of events can be compared. The button
 * tests work one level higher, checking clicks, selection and tint. The event system remembers
 * pointer position and selection between calls, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Destroy.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

using namespace UiTesting;

namespace {

// Records every pointer event it receives as "<object>:<event>".
class PointerProbe : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    // Borrowed from the fixture and used without a null check, so it must be set before the first
    // event arrives.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    // Only the right button is marked. A click with any other button is logged as plain click.
    void OnPointerClick(PointerEventData& e) override {
        Add(e.button == PointerButton::Right ? "click(right)" : "click");
    }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end-drag"); }
    // The cast to int gives short text such as -3, where to_string on a float would give
    // -3.000000. Fractions are cut off.
    void OnScroll(PointerEventData& e) override { Add("scroll " + std::to_string(int(e.scrollDelta.y))); }

private:
    void Add(const std::string& what) { log->push_back(GetGameObject()->Name() + ":" + what); }
};

class HitTest : public UiTest {};

TEST_F(HitTest, TopMostRaycastTargetWins) {
    ImageAt("Back", {100, 100}, {100, 100});
    // Back covers 50 to 150 on both axes and Front 70 to 170. Point 130 lies in both, 60 only in
    // Back and 500 in neither.
    ImageAt("Front", {120, 120}, {100, 100});
    EXPECT_EQ(TopHit({130, 130}), "Front");
    EXPECT_EQ(TopHit({60, 60}), "Back");
    EXPECT_EQ(TopHit({500, 500}), "(none)");
    auto hits = events->RaycastAll({130, 130});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].gameObject->Name(), "Back");
    // Sibling order is drawing order: moving Back last puts it on top.
    hits[1].gameObject->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(TopHit({130, 130}), "Back");
}

// Runs each way of taking an image out of hit testing against the same scene. Front must be hit
// before the change and Back after it, so a case cannot pass just because Front was never on top.
TEST_F(HitTest, ElementsThatAreNotTargetsAreSkipped) {
    struct Case {
        const char* name;
        void (*change)(Image& front);
    };
    const Case cases[] = {
        {"not a raycast target", [](Image& f) { f.SetRaycastTarget(false); }},
        {"inactive object", [](Image& f) { f.GetGameObject()->SetActive(false); }},
        {"disabled image", [](Image& f) { f.SetEnabled(false); }},
        {"group lets rays through",
         [](Image& f) { f.GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"inactive parent", [](Image& f) { f.GetGameObject()->Parent()->SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A parent of zero size at the canvas corner leaves its child's coordinates equal to
        // canvas coordinates, and gives the inactive parent case something to switch off.
        auto* holder = Rect("Holder", {0, 0}, {0, 0})->GetGameObject();
        ImageAt("Back", {100, 100}, {100, 100});
        Image* front = ImageAt("Front", {100, 100}, {100, 100}, holder);
        // Holder was created before Back and would lie beneath it, so it is moved to the end to
        // bring Front on top.
        holder->GetTransform()->SetAsLastSibling();
        EXPECT_EQ(TopHit({100, 100}), "Front");
        c.change(*front);
        EXPECT_EQ(TopHit({100, 100}), "Back");
        // Destroying the holder takes Front with it. Both this and Back must go at once, or the
        // next case would start with leftovers at the same point.
        DestroyImmediate(holder);
        DestroyImmediate(canvasObject->GetTransform()->Find("Back")->GetGameObject());
    }
}

// An image takes rays only if every group above it allows them, so the inner group's blocking
// cannot win over the outer refusal. Ignoring parent groups ends the search at the inner group,
// and Front becomes a target again.
TEST_F(HitTest, NestedGroupThatBlocksDoesNotUndoAnOuterOneThatDoesNot) {
    auto* outer = Rect("Outer", {0, 0}, {0, 0})->GetGameObject();
    outer->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    auto* inner = Rect("Inner", {0, 0}, {0, 0}, outer)->GetGameObject();
    inner->AddComponent<CanvasGroup>();
    ImageAt("Back", {100, 100}, {50, 50});
    ImageAt("Front", {100, 100}, {50, 50}, inner);
    outer->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(TopHit({100, 100}), "Back");
    inner->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopHit({100, 100}), "Front");
}

TEST_F(HitTest, HigherSortingOrderCanvasAndOverlaysAreOnTop) {
    ImageAt("Low", {100, 100}, {50, 50});
    auto* upperObject = GameObject::Create("Upper Canvas");
    upperObject->AddComponent<RectTransform>();
    upperObject->AddComponent<Canvas>()->SetSortingOrder(5);
    auto* high = GameObject::Create("High", upperObject);
    auto* rt = high->AddComponent<RectTransform>();
    rt->SetSizeDelta({50, 50});
    // Anchored positions here count from the middle of the 1280 x 720 canvas, so screen point
    // (100, 100) becomes (-540, -260), the same place as Low.
    rt->SetAnchoredPosition({100 - 640, 100 - 360});
    high->AddComponent<Image>();
    EXPECT_EQ(TopHit({100, 100}), "High");
    // Raises the first canvas from below 5 to 10, which reverses the result without touching
    // either image.
    canvas->SetSortingOrder(10);
    EXPECT_EQ(TopHit({100, 100}), "Low");
}

TEST_F(HitTest, CameraCanvasIsHitThroughItsCameraAndOverlaysStayOnTop) {
    auto* camObject = GameObject::Create("Camera");
    camObject->GetTransform()->SetPosition({10, 0, -10});
    auto* camera = camObject->AddComponent<Camera>();
    auto* worldObject = GameObject::Create("Camera Canvas");
    worldObject->AddComponent<RectTransform>();
    auto* cameraCanvas = worldObject->AddComponent<Canvas>();
    cameraCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    cameraCanvas->SetWorldCamera(camera);
    // Set far above the overlay canvas's order, so that the later overlay check shows render mode
    // counting before sorting order.
    cameraCanvas->SetSortingOrder(100);
    Canvas::UpdateAll();
    // This local hides the fixture's world, so frames cannot be stepped through that name in the
    // rest of the test.
    auto* world = GameObject::Create("In World", worldObject);
    auto* rt = world->AddComponent<RectTransform>();
    rt->SetSizeDelta({100, 100});
    // The middle is x 640, so the element is centred at 840 and spans 790 to 890. That is why 640
    // hits nothing, while 870 still hits it beside the overlay, which ends at 850.
    rt->SetAnchoredPosition({200, 0}); // right of the middle of the camera's view
    world->AddComponent<Image>();
    EXPECT_EQ(TopHit({840, 360}), "In World");
    EXPECT_EQ(TopHit({640, 360}), "(none)");
    // An overlay element at the same place is above it, whatever the camera canvas's sort order.
    ImageAt("Overlay", {840, 360}, {20, 20});
    EXPECT_EQ(TopHit({840, 360}), "Overlay");
    EXPECT_EQ(TopHit({870, 360}), "In World");
}

class PointerEventsTest : public UiTest {
protected:
    // Puts the probe on the same object as an image, because the image is what the raycast finds.
    // Without a parent the object goes straight onto the canvas.
    PointerProbe* Probe(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        Image* image = ImageAt(name, center, size, parent);
        auto* probe = image->GetGameObject()->AddComponent<PointerProbe>();
        probe->log = &log;
        return probe;
    }
    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, PressAndReleaseOnTheSameObjectClicks) {
    Probe("A", {100, 100}, {50, 50});
    Probe("B", {300, 100}, {50, 50});
    events->Click({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));
    log.clear();
    events->PointerDown({100, 100});
    // The release is 200 pixels away, so the move is handled first: exit and enter, then the drag
    // that passes the threshold. Up and end-drag follow. A has no second enter in the log because
    // the earlier click left the pointer on it.
    events->PointerUp({300, 100});
    // Released elsewhere: no click. The pointer left A for B on the way, dragging A (a drag handler).
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:exit", "B:enter", "A:begin-drag", "A:drag", "A:up",
                                             "A:end-drag"}));
}

TEST_F(PointerEventsTest, ClickCarriesThePointerButton) {
    Probe("A", {100, 100}, {50, 50});
    events->Click({100, 100}, PointerButton::Right);
    EXPECT_EQ(log.back(), "A:click(right)");
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandlerAbove) {
    PointerProbe* parent = Probe("Parent", {100, 100}, {200, 200});
    // The child is the top hit but has no handlers, so the whole sequence must arrive at the
    // parent, under the parent's name.
    ImageAt("Child", {100, 100}, {50, 50}, parent->GetGameObject());
    events->Click({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:enter", "Parent:down", "Parent:up", "Parent:click"}));
}

TEST_F(PointerEventsTest, EnterAndExitFollowThePointerAcrossNestedObjects) {
    PointerProbe* outer = Probe("Outer", {100, 100}, {200, 200});
    Probe("Inner", {100, 100}, {50, 50}, outer->GetGameObject());
    // Outer covers 0 to 200 and Inner 75 to 125. Moving from 20 to 100 enters Inner without
    // leaving Outer, since a parent counts as entered while the pointer is over its child.
    events->PointerMove({20, 20});
    events->PointerMove({100, 100});
    events->PointerMove({20, 20});
    events->PointerMove({500, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Outer:enter", "Inner:enter", "Inner:exit", "Outer:exit"}));
}

TEST_F(PointerEventsTest, DragStartsPastTheThresholdAndEndsAtTheRelease) {
    Probe("A", {100, 100}, {100, 100});
    events->PointerDown({100, 100});
    events->PointerMove({105, 100}); // below the 10 pixel threshold
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down"}));
    // At 30 pixels from the press, this single move sends both begin-drag and the first drag. The
    // next move sends the second, and the release at the same point adds none.
    events->PointerMove({130, 100});
    events->PointerMove({140, 100});
    events->PointerUp({140, 100});
    // Released over the object that took the press: the press still clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:begin-drag", "A:drag", "A:drag", "A:up",
                                             "A:click", "A:end-drag"}));
}

TEST_F(PointerEventsTest, ScrollGoesToTheObjectUnderThePointer) {
    Probe("A", {100, 100}, {100, 100});
    events->Scroll({100, 100}, {0, -3});
    EXPECT_EQ(log.back(), "A:scroll -3");
}

class ButtonTest : public UiTest {
protected:
    // The name is captured by value because the callback outlives this call. Each subscription is
    // stored, since the listener has to stay connected until the test ends.
    Button* MakeButton(const std::string& name, Vector2 center) {
        Image* image = ImageAt(name, center, {80, 40});
        auto* b = image->GetGameObject()->AddComponent<Button>();
        b->targetGraphic = image;
        onClicks.push_back(b->onClick.AddListener([this, name] { clicks.push_back(name); }));
        return b;
    }
    std::vector<std::string> clicks;
    std::vector<Engine::Subscription> onClicks;
};

TEST_F(ButtonTest, LeftClickOnAnInteractableButtonRaisesOnClick) {
    Button* ok = MakeButton("OK", {100, 100});
    events->Click({100, 100});
    events->Click({100, 100}, PointerButton::Right);
    EXPECT_EQ(clicks, (std::vector<std::string>{"OK"}));
    ok->SetInteractable(false);
    events->Click({100, 100});
    // Makes the button itself interactable again, so that only the group can be what stops the
    // last click.
    ok->SetInteractable(true);
    ok->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    events->Click({100, 100});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OK"}));
}

TEST_F(ButtonTest, PressingSelectsAndSubmitClicksTheSelectedButton) {
    Button* ok = MakeButton("OK", {100, 100});
    MakeButton("Cancel", {300, 100});
    events->Click({300, 100});
    EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), "Cancel");
    // Moves the selection without the pointer, so the submit must go to OK although the pointer is
    // still over Cancel.
    events->SetSelectedGameObject(ok->GetGameObject());
    events->Submit();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Cancel", "OK"}));
    // Pressing on empty space clears the selection.
    events->Click({700, 500});
    EXPECT_EQ(events->CurrentSelectedGameObject(), nullptr);
}

TEST_F(ButtonTest, TintFollowsTheState) {
    Button* ok = MakeButton("OK", {100, 100});
    auto* image = ok->GetGameObject()->GetComponent<Image>();
    events->PointerMove({100, 100});
    EXPECT_EQ(image->Tint(), ok->colors.highlightedColor);
    events->PointerDown({100, 100});
    EXPECT_EQ(image->Tint(), ok->colors.pressedColor);
    // The pointer is still held down on the button, so this also shows that the disabled tint
    // takes precedence over the pressed one.
    ok->SetInteractable(false);
    EXPECT_EQ(image->Tint(), ok->colors.disabledColor);
    // The state tint is stored apart from the image's own colour, which must come through all the
    // changes untouched.
    EXPECT_EQ(image->GetColor(), Color::White());
}

} // namespace
