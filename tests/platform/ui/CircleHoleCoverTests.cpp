/*
 * These tests render a cover with a round hole into a software frame and read back single pixels:
 * red where the cover is drawn, green where the backdrop shows through. The cover sits on the
 * hole's own object, so moving or resizing that rectangle moves or resizes the hole. Each change
 * needs a new frame before its pixels are read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "platform/render/Graphics.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CircleHoleCover.h"

using namespace UiTesting;

namespace {

// A 320 x 180 software frame behind the 320 x 180 overlay canvas, with a green backdrop over the whole
// frame and the cover on top of it.
class CircleHoleCoverTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize({320, 180});
        Graphics::SetBackend(SoftwareBackend::Create(320, 180));
        ASSERT_TRUE(Graphics::Backend());
        ImageAt("Backdrop", {160, 90}, {320, 180})->SetColor(Color::Green());
        hole = Rect("Hole", {160, 90}, {100, 100});
        cover = hole->GetGameObject()->AddComponent<CircleHoleCover>();
        cover->SetColor(Color::Red());
    }
    void TearDown() override {
        // The backend is dropped before the base fixture takes down the rest, the reverse of the
        // order in SetUp.
        Graphics::SetBackend(nullptr);
        UiTest::TearDown();
    }
    // Steps one frame first so that changes made since the last capture are drawn.
    std::shared_ptr<Texture2D> Frame() {
        world.StepFrames(1);
        return Graphics::Capture();
    }
    // Screen point (origin bottom left) to the frame's pixel.
    Color At(const Texture2D& frame, int x, int y) { return frame.GetPixel(x, 179 - y); }

    RectTransform* hole = nullptr;
    CircleHoleCover* cover = nullptr;
};

} // namespace

TEST_F(CircleHoleCoverTest, CoversTheWholeFrameButItsRoundHole) {
    struct Case {
        const char* name;
        float size;
        int x, y;
        bool covered;
    };
    const Case cases[] = {
        {"the hole's centre", 100, 160, 90, false},
        {"just inside the edge", 100, 160 + 46, 90, false},
        {"just outside the edge", 100, 160 + 54, 90, true},
        {"the square's corner is outside the circle", 100, 160 + 45, 90 + 45, true},
        {"a frame corner", 100, 2, 2, true},
        {"a far corner", 100, 317, 177, true},
        {"closed: the centre too", 0, 160, 90, true},
        {"wider than the frame: nothing is covered", 800, 2, 2, false},
    };
    // The cases share one cover, so it must follow each new size. For size 100 the radius is 50:
    // offsets of 46 and 54 fall either side of the edge, and the corner at (45, 45) is about 64
    // away. Size 800 gives a radius of 400, beyond the farthest frame corner.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hole->SetSizeDelta({c.size, c.size});
        EXPECT_FLOAT_EQ(cover->HoleRadius(), c.size / 2);
        auto frame = Frame();
        EXPECT_EQ(At(*frame, c.x, c.y), c.covered ? Color::Red() : Color::Green());
    }
}

TEST_F(CircleHoleCoverTest, FollowsItsRectangleAndTakesEveryPointer) {
    hole->SetAnchoredPosition({60, 60});
    hole->SetSizeDelta({60, 60});
    auto frame = Frame();
    EXPECT_EQ(At(*frame, 60, 60), Color::Green());
    // The frame's centre was inside the hole in the default layout; it is now about 104 from a
    // hole of radius 30, so it must be covered.
    EXPECT_EQ(At(*frame, 160, 90), Color::Red());
    EXPECT_EQ(TopHit({60, 60}), "Hole"); // the hole takes the pointer too: nothing behind is clicked
    EXPECT_EQ(TopHit({300, 170}), "Hole");
}
