/*
 * Drives a scroll view with pointer drags, wheel input, velocity and direct positions, and checks
 * where its content ends up. SetUp() hangs the content by its top-left corner, so its anchored y
 * is the distance scrolled: 0 shows the top and 400 the bottom. Drag() feeds the event system and
 * steps the world frame by frame, Y() reads the result, and a listener collects reported positions
 * in `changes`. Normalized positions run the other way, with 1 at the top and 0 at the bottom.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

using namespace UiTesting;

namespace {

using Movement = ScrollRect::MovementType;

// A 200 x 200 viewport centred at (300, 300) over a 200 x 600 content whose top starts at the
// viewport's top; the content can travel 400 units up.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* viewImage = ImageAt("View", {300, 300}, {200, 200});
        view = viewImage->GetGameObject();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        content = Rect("Content", {0, 0}, {200, 600}, view);
        // Anchor and pivot both sit at the top left, so a change of size grows the content
        // downwards and leaves anchored y as the scroll offset.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        content->GetGameObject()->AddComponent<Image>();
        scroll->SetContent(content);
        // With sideways scrolling off, the tests can drag diagonally and expect x to stay at 0.
        scroll->SetHorizontal(false);
        values = scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v); });
    }
    float Y() const { return content->AnchoredPosition().y; }
    // Drags with the left button from `from` by `by`, in `steps` frames of movement.
    void Drag(Vector2 from, Vector2 by, int steps = 1, bool release = true) {
        // The pointer lands on an even fraction of the way each frame: 30 units in 3 steps pass
        // through 10, 20 and 30. The frame after each move gives the view a chance to update its
        // velocity. With `release` false the button stays down, and the caller has to send
        // PointerUp itself.
        events->PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            events->PointerMove(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            world.StepFrames(1);
        }
        if (release)
            events->PointerUp(from + by);
    }

    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;
    Subscription values;
};

// The anchored y is (1 - normalized) * 400, so 0.25 gives 300. The value must also survive the way
// back through NormalizedPosition().
TEST_F(ScrollRectTest, NormalizedPositionMapsTheContentRange) {
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f); // the top shows
    const struct {
        float normalized;
        float contentY;
    } cases[] = {{0.0f, 400.0f}, {0.25f, 300.0f}, {0.5f, 200.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normalized);
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(Y(), c.contentY, 1e-3f);
        EXPECT_NEAR(scroll->NormalizedPosition().y, c.normalized, 1e-5f);
    }
}

// Content 150 high in a view of 200 leaves no range to divide by: setting a position moves
// nothing, and the reading is 0 rather than the 1 that a scrollable view gives at its top.
TEST_F(ScrollRectTest, ContentThatFitsTheViewDoesNotScroll) {
    content->SetSizeDelta({200, 150});
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    scroll->movementType = Movement::Clamped;
    Drag({300, 300}, {30, 50});
    EXPECT_NEAR(Y(), 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f); // the view does not scroll sideways
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, EndsHoldOrSpringBackByMovementType) {
    const struct {
        const char* name;
        Movement movement;
        float dragBy;     // pointer movement up (+) or down (-) from the top position
        float duringDrag; // where the content is while held (NAN: only a range is checked)
        float atRest;
    } cases[] = {
        {"clamped at the top", Movement::Clamped, -100.0f, 0.0f, 0.0f},
        {"clamped at the bottom", Movement::Clamped, 700.0f, 400.0f, 400.0f},
        {"elastic at the top", Movement::Elastic, -100.0f, NAN, 0.0f},
        {"elastic at the bottom", Movement::Elastic, 700.0f, NAN, 400.0f},
        {"unrestricted stays out", Movement::Unrestricted, -100.0f, -100.0f, -100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->movementType = c.movement;
        // Without inertia the release adds no glide, so what happens afterwards comes from the
        // movement type alone.
        scroll->inertia = false;
        scroll->SetVerticalNormalizedPosition(1.0f);
        // The cases share one view, and the unrestricted or elastic ones may leave the content off
        // its end, so each starts from exactly 0.
        content->SetAnchoredPosition({0, 0});
        Drag({300, 300}, {0, c.dragBy}, 4, false);
        // NAN compares unequal even to itself, so isnan is the only way to recognise the marker.
        if (std::isnan(c.duringDrag)) {
            // Stretched past the end, but by less than the pointer moved.
            float over = c.dragBy < 0 ? -Y() : Y() - 400.0f;
            EXPECT_GT(over, 0.0f);
            // At the bottom, the first 400 of the 700 units are ordinary travel, so the overshoot
            // must stay below 300. At the top, the whole 100 counts as overshoot.
            EXPECT_LT(over, std::abs(c.dragBy < 0 ? c.dragBy : c.dragBy - 400.0f));
        } else {
            EXPECT_NEAR(Y(), c.duringDrag, 1e-3f);
        }
        events->PointerUp({300, 300 + c.dragBy});
        // Two seconds leave time for the spring to bring the content back, and the half unit of
        // tolerance allows for a slow last stretch.
        world.StepSeconds(2.0f);
        EXPECT_NEAR(Y(), c.atRest, 0.5f);
    }
}

TEST_F(ScrollRectTest, InertiaGlidesOnAndComesToRest) {
    scroll->SetVerticalNormalizedPosition(0.75f); // content at 100
    Drag({300, 300}, {0, 30}, 3);
    // Velocity is built up by the frames inside Drag(), so it is checked before any further frame
    // can slow it down.
    float released = Y();
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    world.StepFrames(2);
    EXPECT_GT(Y(), released); // still moving after the release
    world.StepSeconds(6.0f);
    // The comparison is exact: the velocity must reach zero and not just fade towards it, or the
    // position would keep creeping and go on sending value events.
    EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
    float rest = Y();
    EXPECT_GE(rest, 0.0f);
    EXPECT_LE(rest, 400.5f);
    changes.clear();
    world.StepFrames(5);
    EXPECT_EQ(Y(), rest);
    EXPECT_TRUE(changes.empty()); // no value events while still
}

TEST_F(ScrollRectTest, StopMovementEndsTheGlide) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    scroll->SetVelocity({0, 300});
    // One frame of gliding first, so StopMovement() has real motion to end. The position must then
    // hold exactly for ten frames.
    world.StepFrames(1);
    scroll->StopMovement();
    float at = Y();
    world.StepFrames(10);
    EXPECT_EQ(Y(), at);
}

// The move is the wheel step times the sensitivity of 30, with the content going against the
// wheel: one step up moves it down by 30, two steps down move it up by 60. A view that only
// scrolls sideways applies the vertical wheel to x.
TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
    const struct {
        const char* name;
        bool horizontalOnly;
        Vector2 wheel;
        Vector2 move;
    } cases[] = {
        {"wheel up shows what is above", false, {0, 1}, {0, -30}},
        {"wheel down", false, {0, -2}, {0, 60}},
        {"a sideways view takes the vertical wheel", true, {0, 1}, {-30, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->movementType = Movement::Clamped;
        scroll->scrollSensitivity = 30.0f;
        scroll->SetHorizontal(c.horizontalOnly);
        scroll->SetVertical(!c.horizontalOnly);
        content->SetSizeDelta(c.horizontalOnly ? Vector2{600, 200} : Vector2{200, 600});
        // Starts in the middle of the 400 unit range on the axis under test, so clamping cannot
        // cut a move of 30 or 60 short.
        content->SetAnchoredPosition(c.horizontalOnly ? Vector2{-200, 0} : Vector2{0, 200});
        Vector2 before = content->AnchoredPosition();
        events->Scroll({300, 300}, c.wheel);
        Vector2 moved = content->AnchoredPosition() - before;
        EXPECT_NEAR(moved.x, c.move.x, 1e-3f);
        EXPECT_NEAR(moved.y, c.move.y, 1e-3f);
    }
}

TEST_F(ScrollRectTest, ValueChangesAreReportedWithTheNewPosition) {
    // Lets a first frame pass and drops whatever it reported, so the counts below belong to this
    // test's own changes.
    world.StepFrames(1);
    changes.clear();
    scroll->SetVerticalNormalizedPosition(0.5f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.5f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(changes.size(), 1u); // no change, no event
    scroll->movementType = Movement::Clamped;
    Drag({300, 300}, {0, 40}, 2);
    // The drag takes the content from 200 to 220 and then 240, so the last value is 1 - 240 / 400
    // = 0.4. The release itself adds no event.
    EXPECT_EQ(changes.size(), 3u); // one for each frame the content moved
    EXPECT_NEAR(changes.back().y, 0.4f, 1e-5f);
}

TEST_F(ScrollRectTest, TheMaskKeepsHitsToTheViewport) {
    // A button-sized image at the content's top-left, then the content scrolled so it sits above the view.
    auto* item = ImageAt("Item", {0, 0}, {200, 50}, content->GetGameObject());
    auto* rt = item->GetRectTransform();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({0, 0});
    EXPECT_EQ(TopHit({300, 390}), "Item");
    // Moves the item above the viewport's top edge at 400. The content's own image also reaches up
    // there, so the miss below shows that both are clipped.
    content->SetAnchoredPosition({0, 60});
    // The item now covers y 450..400 on screen: outside the viewport (200..400), clipped away.
    EXPECT_EQ(TopHit({300, 420}), "(none)");
    view->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(TopHit({300, 420}), "Item");
}

} // namespace
