/*
 * Drives a slider with clicks, drags, keys and direct calls, and checks its value, the anchors of
 * its fill and handle, and the change events. Pointer x is turned into a fraction of the 200 unit
 * track and then into the slider's range. A listener collects reported values in `values`, so the
 * tests can tell a real change from a repeated or silent one. The table tests call Configure()
 * first to start from a known range and direction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "platform/ui/Slider.h"

using namespace UiTesting;

namespace {

using Direction = Slider::Direction;

// A 200 x 20 slider centred at (300, 300): its track runs from x 200 to 400 (or, upright, y 200 to 400).
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* body = ImageAt("Slider", {300, 300}, {200, 20});
        slider = body->GetGameObject()->AddComponent<Slider>();
        fill = Rect("Fill", {0, 0}, {0, 0}, body->GetGameObject());
        handle = Rect("Handle", {0, 0}, {20, 20}, body->GetGameObject());
        handle->GetGameObject()->AddComponent<Image>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        // Comes after both rectangles are assigned and before the listener is added, so the slider
        // starts at 0 with nothing recorded.
        slider->SetValueWithoutNotify(0.0f);
        changes = slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    }
    // The range fields are written directly, so the value left by an earlier case may lie outside
    // the new range; setting it to `min` without notifying brings it back in. Clearing `values`
    // last drops anything recorded up to then.
    void Configure(float min, float max, bool whole, Direction direction = Direction::LeftToRight) {
        slider->SetDirection(direction);
        slider->minValue = min;
        slider->maxValue = max;
        slider->wholeNumbers = whole;
        slider->SetValueWithoutNotify(min);
        values.clear();
    }

    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
    Subscription changes;
};

// The fraction is (x - 200) / 200, mirrored for right to left. At 350 it is 0.75, which in the
// range 10 to 30 gives 10 + 0.75 * 20 = 25. At 262 it is 0.31, so 3.1 out of 10 rounds to 3.
TEST_F(SliderTest, AClickSetsTheValueUnderThePointer) {
    const struct {
        const char* name;
        float min, max;
        bool whole;
        Direction direction;
        float x;
        float expected;
    } cases[] = {
        {"a quarter along", 0, 1, false, Direction::LeftToRight, 250, 0.25f},
        {"a custom range", 10, 30, false, Direction::LeftToRight, 350, 25.0f},
        {"whole numbers round", 0, 10, true, Direction::LeftToRight, 262, 3.0f},
        {"right to left", 0, 1, false, Direction::RightToLeft, 250, 0.75f},
        {"past the end clamps", 0, 1, false, Direction::LeftToRight, 399, 0.995f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.min, c.max, c.whole, c.direction);
        handle->SetAnchoredPosition({0, 0});
        // The handle sits at the minimum, at x 200, or 400 when reversed, and reaches 10 to each
        // side. The clicks miss it, so they count as clicks on the track and not as a grab.
        events->Click({c.x, 300});
        EXPECT_NEAR(slider->Value(), c.expected, 1e-4f);
        ASSERT_EQ(values.size(), 1u);
        EXPECT_NEAR(values[0], c.expected, 1e-4f);
    }
}

TEST_F(SliderTest, DraggingFollowsThePointerAndClampsAtTheEnds) {
    events->PointerDown({250, 300});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    events->PointerMove({350, 305});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    events->PointerMove({350, 330}); // up and down along nothing: no change
    events->PointerMove({600, 300});
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // The value is already at its end, so moving further out must not send another event.
    events->PointerMove({700, 300});
    events->PointerUp({700, 300});
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

// A press on the handle remembers where it was grabbed. The pointer is 5 right of the centre, so
// at 355 the centre belongs at 350, which is 150 / 200 = 0.75.
TEST_F(SliderTest, GrabbingTheHandleKeepsTheValueUntilItMoves) {
    slider->SetValue(0.5f);
    values.clear();
    events->PointerDown({305, 300}); // 5 right of the handle's centre at 300
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    events->PointerMove({355, 300});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    events->PointerUp({355, 300});
}

TEST_F(SliderTest, FillAndHandleShowTheValue) {
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.3f);
    EXPECT_FLOAT_EQ(handle->AnchorMax().x, 0.3f);
    // Turning the slider must move the anchors at once, without a new value. Measured from the
    // top, 0.3 fills y from 1 - 0.3 = 0.7 up to 1, with the handle at the lower end.
    slider->SetDirection(Direction::TopToBottom);
    EXPECT_FLOAT_EQ(fill->AnchorMin().y, 0.7f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().y, 1.0f);
    EXPECT_FLOAT_EQ(handle->AnchorMin().y, 0.7f);
}

TEST_F(SliderTest, KeysStepAlongTheSliderAndNavigateAcrossIt) {
    const struct {
        const char* name;
        bool whole;
        Direction direction;
        float start;
        MoveDirection move;
        float expected;
        // How many change events the move should send; this is separate from the fixture's
        // `events`, which sends the move.
        int events;
    } cases[] = {
        {"right steps a tenth", false, Direction::LeftToRight, 0.5f, MoveDirection::Right, 0.6f, 1},
        {"left steps back", false, Direction::LeftToRight, 0.5f, MoveDirection::Left, 0.4f, 1},
        {"whole numbers step by one", true, Direction::LeftToRight, 4.0f, MoveDirection::Right, 5.0f, 1},
        {"at the end nothing changes", false, Direction::LeftToRight, 1.0f, MoveDirection::Right, 1.0f, 0},
        {"reversed, right lowers", false, Direction::RightToLeft, 0.5f, MoveDirection::Right, 0.4f, 1},
        {"upright, up raises", false, Direction::BottomToTop, 0.5f, MoveDirection::Up, 0.6f, 1},
        {"across the slider, no change", false, Direction::LeftToRight, 0.5f, MoveDirection::Up, 0.5f, 0},
    };
    // Moves go to the selected object, so the slider needs the selection before the first case. It
    // keeps it through the table, as moves along its axis change the value instead of navigating.
    slider->Select();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(0, c.whole ? 10.0f : 1.0f, c.whole, c.direction);
        slider->SetValueWithoutNotify(c.start);
        // A step is a tenth of the range, or 1 with whole numbers. At the end the step is clamped
        // away, and the expected event count is 0.
        events->Move(c.move);
        EXPECT_NEAR(slider->Value(), c.expected, 1e-5f);
        EXPECT_EQ(static_cast<int>(values.size()), c.events);
    }
}

TEST_F(SliderTest, ValueEventsComeOncePerChange) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2.0f); // clamped to 1
    slider->SetValue(1.0f);
    slider->SetValueWithoutNotify(0.2f);
    // In the range 0 to 1, the normalized 0.2 equals the value just set silently, so this sends
    // nothing either.
    slider->SetNormalizedValue(0.2f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
    // Switching to whole numbers rounds the current value right away, and since that changes it,
    // the listener is told.
    slider->SetWholeNumbers(true); // 0.2 rounds to 0
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.0f}));
}

// The click would give 0.75 on an active slider, so an unchanged 0 shows that it was ignored.
TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    events->Click({350, 300});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_TRUE(values.empty());
}

} // namespace
