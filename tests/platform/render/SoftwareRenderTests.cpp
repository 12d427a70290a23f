/*
 * Renders small scenes with the software backend and compares single pixels of the captured frame
 * with colours worked out by hand. The fixture installs the backend and an orthographic camera; a
 * test then adds sprites or meshes, steps one frame, captures it and samples it. Scene units are
 * y-up while pixel rows count from the top, so a world point (x, y) lands at pixel (80 + 10x, 45 -
 * 10y). The backend is global state, so tests that install one also remove it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/ImageEffectProfile.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullBackend.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

constexpr Color Background{0.0f, 0.0f, 0.2f, 1.0f};

// Compares each channel separately, so a failure shows which one is off. The default tolerance of
// 0.02 is about five steps of an 8-bit channel.
void ExpectColor(Color actual, Color expected, float tolerance = 0.02f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Pixels per unit equals the texture size, so the sprite is one unit square whatever size is
// passed. Point filtering keeps the edges from being smoothed.
std::unique_ptr<Sprite> SolidSprite(Color c, int size = 4) {
    auto texture = Texture2D::Create(size, size);
    texture->Fill(c);
    texture->SetFilter(FilterMode::Point);
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, static_cast<float>(size));
}

// 4 x 2 units: the left half red, the right half blue.
std::unique_ptr<Sprite> RedBlueSprite() {
    auto texture = Texture2D::Create(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            texture->SetPixel(x, y, x < 8 ? Color::Red() : Color::Blue());
    texture->SetFilter(FilterMode::Point);
    // At 4 pixels per unit, 16 x 8 texels become 4 x 2 units, which is 40 x 20 pixels in the
    // fixture's frame.
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, 4.0f);
}

// A 160 x 90 software frame with an orthographic camera 9 units high: 10 pixels per unit, the origin at
// pixel (80, 45).
class SoftwareRenderTest : public ::testing::Test {
protected:
    // The assertion stops the setup if no backend was created, so a null one is not installed.
    void SetUp() override {
        std::string error;
        auto backend = SoftwareBackend::Create(160, 90, &error);
        ASSERT_TRUE(backend) << error;
        Graphics::SetBackend(std::move(backend));
        auto* go = GameObject::Create("Camera");
        go->GetTransform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        // This is half the visible height: 2 * 4.5 = 9 units over 90 rows gives 10 pixels per
        // unit.
        camera->SetOrthographicSize(4.5f);
        camera->SetBackgroundColor(Background);
    }
    void TearDown() override { Graphics::SetBackend(nullptr); }

    // The renderer receives a plain pointer, so the test keeps ownership of the sprite and must
    // hold it for as long as frames are drawn.
    SpriteRenderer* AddSprite(const Sprite* sprite, Vector3 position, int order = 0) {
        auto* go = GameObject::Create("Sprite");
        go->GetTransform()->SetPosition(position);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(order);
        return r;
    }

    // Steps the world before capturing, so changes made to the scene since the last call show up
    // in the returned picture. Each call therefore also advances the world by one frame.
    std::shared_ptr<Texture2D> Frame() {
        world.StepFrames(1);
        auto frame = Graphics::Capture();
        EXPECT_TRUE(frame);
        return frame;
    }

    Testing::HeadlessWorld world;
    Camera* camera = nullptr;
};

TEST_F(SoftwareRenderTest, SpriteCoversItsBoundsAroundThePivot) {
    auto white = SolidSprite(Color::White());
    auto* r = AddSprite(white.get(), {2.0f, 1.0f, 0.0f});
    r->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    auto frame = Frame();
    // One unit square centred on (2, 1): pixels x 95..105, y (from the top) 30..40.
    ExpectColor(frame->GetPixel(100, 35), Color::Red());
    // Samples sit a little inside or outside the expected edges, so rounding at the border cannot
    // decide the result.
    ExpectColor(frame->GetPixel(96, 31), Color::Red());
    ExpectColor(frame->GetPixel(93, 35), Background);
    // Row 42 lies below the square, which ends at row 40; if y were not flipped the square would
    // cover rows 50 to 60 instead.
    ExpectColor(frame->GetPixel(100, 42), Background);
    ExpectColor(frame->GetPixel(5, 5), Background);
}

// Green covers columns 75 to 85 and red 78 to 88, so column 82 lies in the overlap. Green is added
// first but has the higher order, so insertion order alone would give the wrong colour.
TEST_F(SoftwareRenderTest, HigherSortingOrderIsDrawnOnTop) {
    auto red = SolidSprite(Color::Red());
    auto green = SolidSprite(Color::Green());
    AddSprite(green.get(), {0, 0, 0}, 2);
    AddSprite(red.get(), {0.3f, 0, 0}, 1);
    ExpectColor(Frame()->GetPixel(82, 45), Color::Green());
}

// The sprite is centred on the origin and spans columns 60 to 100, with the colour change at
// column 80. A flip around the central pivot swaps the colours without moving the bounds.
TEST_F(SoftwareRenderTest, FlipMirrorsTheSpriteAroundItsPivot) {
    auto sprite = RedBlueSprite(); // 4 x 2 units, red on the left
    auto* r = AddSprite(sprite.get(), {0, 0, 0});
    auto plain = Frame();
    ExpectColor(plain->GetPixel(65, 45), Color::Red());
    ExpectColor(plain->GetPixel(95, 45), Color::Blue());
    r->SetFlipX(true);
    auto flipped = Frame();
    ExpectColor(flipped->GetPixel(65, 45), Color::Blue());
    ExpectColor(flipped->GetPixel(95, 45), Color::Red());
}

TEST_F(SoftwareRenderTest, SemiTransparentSpriteBlendsWithTheBackground) {
    auto white = SolidSprite(Color::White());
    AddSprite(white.get(), {0, 0, 0})->SetColor({1, 1, 1, 0.5f});
    // Half white over the background gives 0.5 * 1 + 0.5 * 0 = 0.5 for red and green, and 0.5 +
    // 0.5 * 0.2 = 0.6 for blue.
    ExpectColor(Frame()->GetPixel(80, 45), {0.5f, 0.5f, 0.6f, 1.0f}, 0.03f);
}

TEST_F(SoftwareRenderTest, CameraClearsOnlyItsViewport) {
    // The viewport is the right half, from column 80 on. Column 10 is outside it and stays black
    // instead of taking the camera's background colour.
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    auto frame = Frame();
    ExpectColor(frame->GetPixel(10, 45), Color::Black());
    ExpectColor(frame->GetPixel(150, 45), Background);
}

TEST_F(SoftwareRenderTest, FramesAreWrittenAsPngAndReadBack) {
    auto white = SolidSprite(Color::White());
    AddSprite(white.get(), {0, 0, 0})->SetColor({0.2f, 0.8f, 0.4f, 1.0f});
    auto frame = Frame();
    auto file = world.DataPath() / "frame.png";
    ASSERT_TRUE(frame->SavePng(file.string()));
    std::string error;
    auto read = Texture2D::LoadPng(file.string(), &error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->Width(), 160);
    ASSERT_EQ(read->Height(), 90);
    // Checks the sprite's centre and two opposite corners, the last being the final pixel of a 160
    // x 90 image. The tolerance of 0.005 is just over one 8-bit step (1/255, about 0.0039), so
    // only rounding passes.
    for (auto [x, y] : {std::pair{80, 45}, std::pair{0, 0}, std::pair{159, 89}})
        ExpectColor(read->GetPixel(x, y), frame->GetPixel(x, y), 0.005f);
}

TEST_F(SoftwareRenderTest, SharedMaterialChangesEveryRendererThatUsesIt) {
    Material shared;
    shared.SetColor(Color::Red());
    // The quads refer to the same material by address, so they must not be drawn after it goes out
    // of scope.
    auto makeQuad = [&](float x) {
        auto* go = GameObject::Create("Quad");
        go->GetTransform()->SetPosition({x, 0, 0});
        auto* m = go->AddComponent<MeshRenderer>();
        m->SetSharedMaterial(&shared);
        return m;
    };
    makeQuad(-3.0f);
    MeshRenderer* right = makeQuad(3.0f);
    // Changed after both quads were set up, which shows that the renderers read the shared
    // material when drawing and hold no earlier colour.
    shared.SetColor(Color::Green());
    auto frame = Frame();
    ExpectColor(frame->GetPixel(50, 45), Color::Green());
    ExpectColor(frame->GetPixel(110, 45), Color::Green());
    // Its own material is a copy: changing it leaves the shared one alone.
    right->GetMaterial()->SetColor(Color::Blue());
    EXPECT_EQ(shared.GetColor(), Color::Green());
    frame = Frame();
    ExpectColor(frame->GetPixel(50, 45), Color::Green());
    // After asking for its own material, the right quad no longer follows the shared one, while
    // the left quad still does.
    ExpectColor(frame->GetPixel(110, 45), Color::Blue());
}

TEST_F(SoftwareRenderTest, ImageEffectGradesTheCameraPicture) {
    // A tint multiplies the picture and a lift adds to it, each alone and both: the grade never covers
    // the picture.
    struct Case {
        Color tint, lift, expected;
    };
    // The sprite is grey 0.5, and tint is applied before lift. In the last case that gives red 0.5
    // * 1 + 0.2 = 0.7 and green 0.5 * 0.5 + 0.1 = 0.35; adding the lift first would give green
    // 0.3. Black lift and white tint are the neutral values that isolate the other setting.
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, Color::Black(), {0.5f, 0.25f, 0.0f, 1.0f}},
        {Color::White(), {0.2f, 0.1f, 0.0f, 1.0f}, {0.7f, 0.6f, 0.5f, 1.0f}},
        {{1.0f, 0.5f, 0.0f, 1.0f}, {0.2f, 0.1f, 0.0f, 1.0f}, {0.7f, 0.35f, 0.0f, 1.0f}},
    };
    auto grey = SolidSprite({0.5f, 0.5f, 0.5f, 1.0f});
    AddSprite(grey.get(), {0, 0, 0});
    auto* effect = camera->GetGameObject()->AddComponent<ImageEffect>();
    for (const Case& c : cases) {
        ImageEffectProfile profile;
        profile.tint = c.tint;
        profile.lift = c.lift;
        effect->SetProfile(&profile);
        ExpectColor(Frame()->GetPixel(80, 45), c.expected);
    }
}

// Runs without the fixture, so it creates its own world and removes the backend itself. A capture
// yields an empty result here, which callers have to expect from this backend.
TEST(NullBackendTest, CountsFramesAndKeepsNoPixels) {
    Testing::HeadlessWorld world;
    Graphics::SetBackend(std::make_unique<NullBackend>(Vector2Int{320, 200}));
    world.StepFrames(3);
    EXPECT_EQ(Graphics::Backend()->Size(), (Vector2Int{320, 200}));
    EXPECT_FALSE(Graphics::Capture());
    Graphics::SetBackend(nullptr);
}

} // namespace

namespace {

TEST_F(SoftwareRenderTest, RotatedSpriteTurnsItsPicture) {
    auto sprite = RedBlueSprite();
    auto* r = AddSprite(sprite.get(), {0, 0, 0});
    // A half turn swaps left and right, so the colours at the two sample points are the reverse of
    // the unrotated sprite's.
    r->GetTransform()->SetEulerAngles({0, 0, 180});
    auto frame = Frame();
    ExpectColor(frame->GetPixel(65, 45), Color::Blue());
    ExpectColor(frame->GetPixel(95, 45), Color::Red());
    r->GetTransform()->SetEulerAngles({0, 0, 90});
    frame = Frame();
    // A quarter turn counter-clockwise puts the left (red) half at the bottom.
    ExpectColor(frame->GetPixel(80, 60), Color::Red());
    // Upright, the sprite covers rows 25 to 65, so rows 30 and 60 fall inside it. Unrotated it
    // would cover only rows 35 to 55 and both samples would miss.
    ExpectColor(frame->GetPixel(80, 30), Color::Blue());
}

} // namespace

namespace {

TEST_F(SoftwareRenderTest, MaterialTextureOffsetShiftsTheMeshPicture) {
    auto sprite = RedBlueSprite();
    Material material;
    material.mainTexture = sprite.get();
    auto* go = GameObject::Create("Quad");
    // The scale of 4 x 2 gives the mesh the same proportions and place on screen as the sprite
    // itself, columns 60 to 100.
    go->GetTransform()->SetLocalScale({4, 2, 1});
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(&material);
    auto plain = Frame();
    ExpectColor(plain->GetPixel(65, 45), Color::Red());
    ExpectColor(plain->GetPixel(95, 45), Color::Blue());
    material.SetTextureOffset({0.5f, 0.0f});
    // Column 65 lies about 0.14 across the picture; with the offset it reads at about 0.64, past
    // the colour change at 0.5, and turns from red to blue.
    ExpectColor(Frame()->GetPixel(65, 45), Color::Blue());
}

} // namespace
