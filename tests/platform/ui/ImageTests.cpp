/*
 * Draws images through the software backend and reads single pixels back to check fill, slicing,
 * group alpha and greyscale blending. Each drawing test sets up its image, calls Frame to step the
 * world and capture the result, then samples points just inside and outside the expected edges. A
 * separate test needs no drawing and feeds SDL events to the pointer input to see which ones reach
 * an object.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "UiFixture.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/WindowEvents.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerInput.h"

using namespace UiTesting;

namespace {

// A 320 x 180 software frame behind the 320 x 180 overlay canvas.
class DrawnImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The screen is given the backend's size so that one canvas unit is one captured pixel,
        // which the sampled positions rely on.
        Screen::SetSize({320, 180});
        Graphics::SetBackend(SoftwareBackend::Create(320, 180));
        ASSERT_TRUE(Graphics::Backend());
    }
    void TearDown() override {
        Graphics::SetBackend(nullptr);
        UiTest::TearDown();
    }
    // Steps one frame before capturing, so a change to an image shows only in a frame taken after
    // it.
    std::shared_ptr<Texture2D> Frame() {
        world.StepFrames(1);
        return Graphics::Capture();
    }
    // Screen point (origin bottom left) to the frame's pixel.
    Color At(const Texture2D& frame, int x, int y) { return frame.GetPixel(x, 179 - y); }
};

TEST_F(DrawnImageTest, FilledImageShowsOnlyItsShareFromTheOrigin) {
    Image* bar = ImageAt("Bar", {160, 90}, {200, 20});
    bar->SetColor(Color::Red());
    bar->type = Image::Type::Filled;
    // The bar spans x 60 to 260, so a quarter is 50 pixels: 60 to 110 from the left, or 210 to 260
    // once the origin is 1. The vertical half fills y 80 to 90.
    bar->SetFillAmount(0.25f);
    auto frame = Frame();
    EXPECT_EQ(At(*frame, 70, 90), Color::Red());
    EXPECT_EQ(At(*frame, 140, 90), Color::Black());
    bar->fillOrigin = 1;
    frame = Frame();
    EXPECT_EQ(At(*frame, 70, 90), Color::Black());
    EXPECT_EQ(At(*frame, 250, 90), Color::Red());
    bar->fillMethod = Image::FillMethod::Vertical;
    bar->fillOrigin = 0;
    bar->SetFillAmount(0.5f);
    frame = Frame();
    EXPECT_EQ(At(*frame, 160, 84), Color::Red());
    EXPECT_EQ(At(*frame, 160, 96), Color::Black());
}

TEST_F(DrawnImageTest, SlicedImageKeepsItsBordersAtPixelSize) {
    auto texture = Texture2D::Create(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            texture->SetPixel(x, y, (x < 4 || y < 4 || x >= 8 || y >= 8) ? Color::Blue() : Color::White());
    // Point sampling keeps blue and white from mixing where the 4 pixel middle is stretched to
    // 192.
    texture->SetFilter(FilterMode::Point);
    auto sprite = Sprite::Create(texture);
    sprite->border = {4, 4, 4, 4};
    Image* panel = ImageAt("Panel", {160, 90}, {200, 100});
    panel->SetSprite(sprite.get());
    panel->type = Image::Type::Sliced;
    auto frame = Frame();
    // The rectangle spans x 60..260, y 40..140: a 4 pixel blue frame around a white middle.
    EXPECT_EQ(At(*frame, 62, 90), Color::Blue());
    // Plain stretching would make the left border 200 * 4 / 12, about 67 pixels wide, and this
    // point would be blue.
    EXPECT_EQ(At(*frame, 66, 90), Color::White());
    EXPECT_EQ(At(*frame, 160, 138), Color::Blue());
    EXPECT_EQ(At(*frame, 160, 134), Color::White());
    EXPECT_EQ(At(*frame, 257, 42), Color::Blue());
}

TEST_F(DrawnImageTest, HalfAlphaGroupBlendsItsImages) {
    Image* box = ImageAt("Box", {160, 90}, {40, 40});
    box->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // A white image at half alpha over the black frame gives about 0.5. The tolerance leaves room
    // for rounding to 8 bits.
    Color c = At(*Frame(), 160, 90);
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.g, 0.5f, 0.01f);
}

// Counts presses that reach it.
class PressCounter : public Behaviour, public IPointerDownHandler {
public:
    int presses = 0;
    // Starts as Left, so finding Right later proves that the event's button was passed on.
    PointerButton last = PointerButton::Left;
    void OnPointerDown(PointerEventData& e) override {
        ++presses;
        last = e.button;
    }
};

TEST_F(UiTest, WindowMouseEventsBecomePointerEvents) {
    auto* counter = ImageAt("Target", {100, 620}, {50, 50})->GetGameObject()->AddComponent<PressCounter>();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 100;
    press.button.y = 100; // window rows run downwards: 720 - 100 = 620 on screen
    EXPECT_TRUE(PointerInput::Handle(press));
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(counter->last, PointerButton::Right);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The result tells the caller whether the event was one for the pointer. A key press is not.
    EXPECT_FALSE(PointerInput::Handle(key));
}

} // namespace

namespace {

TEST_F(DrawnImageTest, AGreyscaleBlendTurnsTheImageTowardsItsGreyByItsShare) {
    auto texture = Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, Color::Red());
    auto sprite = Sprite::Create(texture);
    Material material;
    Image* face = ImageAt("Face", {160, 90}, {40, 40});
    face->SetSprite(sprite.get());
    face->SetMaterial(&material);
    const float grey = 0.299f;
    struct Case {
        float blend;
        float r, g;
    };
    // The expected colour is red * (1 - blend) + grey * blend. At 0.5 that is r = 0.5 + 0.1495 =
    // 0.6495 and g = 0.1495.
    const Case cases[] = {{0.0f, 1.0f, 0.0f}, {1.0f, grey, grey}, {0.5f, 0.5f + 0.5f * grey, 0.5f * grey}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blend);
        // Only the material changes between cases, so each new frame must read its current value
        // although the image itself is not touched.
        material.SetFloat(Image::GreyscaleBlendProperty, c.blend);
        const Color at = At(*Frame(), 160, 90);
        EXPECT_NEAR(at.r, c.r, 0.02f);
        EXPECT_NEAR(at.g, c.g, 0.02f);
    }
}

} // namespace
