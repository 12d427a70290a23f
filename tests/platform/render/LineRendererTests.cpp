#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureShift.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

constexpr Color Background{0.0f, 0.0f, 0.0f, 1.0f};

// Whether two colours match, each channel within a rounding step.
bool Same(Color actual, Color expected) {
    return std::abs(actual.r - expected.r) < 0.03f && std::abs(actual.g - expected.g) < 0.03f &&
           std::abs(actual.b - expected.b) < 0.03f;
}
#define EXPECT_PIXEL(frame, x, y, expected)                                                                  \
    EXPECT_TRUE(Same((frame)->GetPixel(x, y), expected)) << "pixel " << (x) << ", " << (y)

// A 160 x 90 frame, 10 pixels per unit, the world origin at pixel (80, 45).
class LineRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto backend = SoftwareBackend::Create(160, 90, &error);
        ASSERT_TRUE(backend) << error;
        Graphics::SetBackend(std::move(backend));
        auto* go = GameObject::Create("Camera");
        go->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(4.5f);
        camera->SetBackgroundColor(Background);
        line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    }
    void TearDown() override { Graphics::SetBackend(nullptr); }
    std::shared_ptr<Texture2D> Frame() {
        world.StepFrames(1);
        return Graphics::Capture();
    }

    Testing::HeadlessWorld world;
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, AStripFollowsThePointsAtItsWidth) {
    // An L: from (-4, 0) right to (0, 0), then up to (0, 3), one unit wide.
    line->SetPositions({{-4, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    line->SetWidth(1.0f, 1.0f);
    line->SetColors(Color::Red(), Color::Red());
    auto frame = Frame();
    EXPECT_PIXEL(frame, 60, 45, Color::Red()); // on the first leg
    EXPECT_PIXEL(frame, 60, 49, Color::Red()); // within half a unit of it
    EXPECT_PIXEL(frame, 60, 52, Background);   // beyond it
    EXPECT_PIXEL(frame, 80, 25, Color::Red()); // on the second leg
    EXPECT_PIXEL(frame, 88, 25, Background);
    EXPECT_PIXEL(frame, 30, 45, Background); // before the first point
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObjectAndColoursRunAlongTheLine) {
    line->useWorldSpace = false;
    line->GetTransform()->SetPosition({0, 2, 0});
    line->SetPositions({{-5, 0, 0}, {5, 0, 0}});
    line->SetWidth(1.0f, 1.0f);
    line->SetColors(Color::Red(), Color::Blue());
    auto frame = Frame();
    Color start = frame->GetPixel(32, 25), end = frame->GetPixel(128, 25);
    EXPECT_GT(start.r, 0.8f);
    EXPECT_GT(end.b, 0.8f);
    EXPECT_PIXEL(frame, 80, 45, Background); // not at the world origin
}

TEST_F(LineRendererTest, TheMaterialOffsetScrollsTheTextureAlongTheLine) {
    auto texture = Texture2D::Create(4, 1);
    texture->SetFilter(FilterMode::Point);
    texture->SetPixel(0, 0, Color::Green());
    texture->SetPixel(1, 0, Color::White());
    texture->SetPixel(2, 0, Color::White());
    texture->SetPixel(3, 0, Color::White());
    auto sprite = Sprite::Create(texture);
    Material shared;
    shared.mainTexture = sprite.get();
    line->SetSharedMaterial(&shared);
    line->SetPositions({{-4, 0, 0}, {4, 0, 0}}); // pixels 40..120: 20 pixels per texel
    line->SetWidth(1.0f, 1.0f);
    EXPECT_PIXEL(Frame(), 45, 45, Color::Green());
    line->GetMaterial()->SetTextureOffset({0.25f, 0.0f}); // its own copy: the shared one stays
    auto frame = Frame();
    EXPECT_PIXEL(frame, 45, 45, Color::White());
    EXPECT_PIXEL(frame, 115, 45, Color::Green()); // wrapped round to the end
    EXPECT_EQ(shared.TextureOffset(), (Vector2{0, 0}));
}

} // namespace
