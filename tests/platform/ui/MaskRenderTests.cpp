#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"

using namespace UiTesting;

namespace {

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f);
    EXPECT_NEAR(actual.g, expected.g, 0.02f);
    EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

// Pixels are read top-down: screen point (x, y) is pixel (x, 720 - 1 - y).
class MaskRenderTest : public UiTest {
protected:
    void SetUp() override {
        std::string error;
        auto backend = SoftwareBackend::Create(1280, 720, &error);
        ASSERT_TRUE(backend) << error;
        Graphics::SetBackend(std::move(backend));
        UiTest::SetUp();
    }
    void TearDown() override {
        Graphics::SetBackend(nullptr);
        UiTest::TearDown();
    }
    Color At(const std::shared_ptr<Texture2D>& frame, int x, int y) { return frame->GetPixel(x, 719 - y); }
    std::shared_ptr<Texture2D> Frame() {
        world.StepFrames(1);
        return Graphics::Capture();
    }
};

TEST_F(MaskRenderTest, AMaskClipsItsChildrenToItsRectangle) {
    // A 100 x 100 mask at (300, 300) over a red child twice its size and, nested, a green mask that
    // reaches out to the right: only the overlap of both masks shows green.
    Image* view = ImageAt("View", {300, 300}, {100, 100});
    view->SetColor({0, 0, 1, 1});
    view->GetGameObject()->AddComponent<RectMask2D>();
    Image* big = ImageAt("Big", {50, 50}, {200, 200}, view->GetGameObject());
    big->SetColor({1, 0, 0, 1});
    Image* inner = ImageAt("Inner", {100, 50}, {100, 40}, view->GetGameObject());
    inner->GetGameObject()->AddComponent<RectMask2D>();
    Image* green = ImageAt("Green", {50, 20}, {300, 300}, inner->GetGameObject());
    green->SetColor({0, 1, 0, 1});
    Image* after = ImageAt("After", {500, 300}, {40, 40}); // drawn after the masks, unclipped
    after->SetColor({1, 1, 1, 1});
    auto frame = Frame();
    ASSERT_TRUE(frame);
    ExpectColor(At(frame, 260, 330), Color::Red());   // inside the mask
    ExpectColor(At(frame, 240, 300), Color::Black()); // the big child's left part, clipped
    ExpectColor(At(frame, 300, 360), Color::Black()); // and its top
    ExpectColor(At(frame, 340, 300), Color::Green()); // inside both masks
    ExpectColor(At(frame, 360, 300), Color::Black()); // inside the inner mask only
    ExpectColor(At(frame, 340, 330), Color::Red());   // inside the outer mask only
    ExpectColor(At(frame, 500, 300), Color::White()); // later elements draw as before
}

TEST_F(MaskRenderTest, RawImageShowsItsUvRectAndWrapsWhenScrolled) {
    // A 2 x 2 texture: red on the left, blue on the right (both rows).
    auto texture = Texture2D::Create(2, 2);
    texture->SetFilter(FilterMode::Point);
    for (int y = 0; y < 2; ++y) {
        texture->SetPixel(0, y, Color::Red());
        texture->SetPixel(1, y, Color::Blue());
    }
    auto* raw = Rect("Raw", {300, 300}, {100, 100})->GetGameObject()->AddComponent<RawImage>();
    raw->SetTexture(texture);
    auto whole = Frame();
    ExpectColor(At(whole, 270, 300), Color::Red());
    ExpectColor(At(whole, 330, 300), Color::Blue());
    raw->SetUvRect({0.5f, 0.0f, 1.0f, 1.0f}); // moved half a texture: blue first, then red again
    auto scrolled = Frame();
    ExpectColor(At(scrolled, 270, 300), Color::Blue());
    ExpectColor(At(scrolled, 330, 300), Color::Red());
    raw->SetUvRect({0.0f, 0.0f, 0.5f, 1.0f}); // the left half only, stretched
    auto half = Frame();
    ExpectColor(At(half, 330, 300), Color::Red());
}

} // namespace
