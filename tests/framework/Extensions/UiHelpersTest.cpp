/*
 * Checks the helpers for canvas groups, graphic colours and canvas coordinates against real
 * components in a headless world. The coordinate tests share one chain of spaces: world or screen
 * points are brought to viewport fractions, which are then scaled to the canvas size and measured
 * from its centre. The fixture supplies the world and a canvas of known size.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Extensions/CanvasExtenstion.h"
#include "framework/Runtime/Extensions/CanvasGroupExtension.h"
#include "framework/Runtime/Extensions/GraphicExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using namespace Brasko::Extensions;
using Engine::Color;
using Engine::Vector3;

namespace {

struct UiFixture : ::testing::Test {
    Engine::Testing::HeadlessWorld world;

    // A nested canvas keeps the size it is given (a root one takes the screen's).
    Engine::UI::Canvas* MakeCanvas(float width, float height) {
        Engine::GameObject* root = Engine::GameObject::Create("Root");
        root->AddComponent<Engine::UI::RectTransform>();
        root->AddComponent<Engine::UI::Canvas>();
        Engine::GameObject* object = Engine::GameObject::Create("Canvas", root);
        auto* rect = object->AddComponent<Engine::UI::RectTransform>();
        // The size set here is what the expected positions below are computed from, for example
        // 960 as half of 1920.
        rect->SetSizeDelta({width, height});
        return object->AddComponent<Engine::UI::Canvas>();
    }
};

} // namespace

// Both flags are written false and then true, so a flag that the helper failed to write would
// break one of the two halves.
TEST_F(UiFixture, SetInteractableSetsBothGroupFlags) {
    auto* group = Engine::GameObject::Create("Group")->AddComponent<Engine::UI::CanvasGroup>();
    CanvasGroupExtension::SetInteractable(group, false);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    CanvasGroupExtension::SetInteractable(group, true);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(UiFixture, SetAlphaKeepsTheColourChannels) {
    auto* sprite = Engine::GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    // The helper returns the object it was given, so calls can be chained.
    EXPECT_EQ(GraphicExtension::SetAlpha(sprite, 0.25f), sprite);
    EXPECT_EQ(sprite->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));

    auto* image = Engine::GameObject::Create("Image")->AddComponent<Engine::UI::Image>();
    image->SetColor({1.0f, 0.5f, 0.0f, 0.5f});
    EXPECT_EQ(GraphicExtension::SetAlpha(image, 1.0f), image);
    EXPECT_EQ(image->GetColor(), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST_F(UiFixture, ViewportAndScreenPointsBecomePositionsFromTheCanvasCentre) {
    const auto* canvas = MakeCanvas(1920, 1080);
    EXPECT_EQ(CanvasExtenstion::ViewportToCanvasPosition(canvas, {0.5f, 0.5f, 7}), Vector3::Zero());
    // Each axis is (viewport - 0.5) x size: (1 - 0.5) x 1920 = 960 and (0 - 0.5) x 1080 = -540.
    // The incoming z of 7 is dropped.
    EXPECT_EQ(CanvasExtenstion::ViewportToCanvasPosition(canvas, {1, 0, 7}), (Vector3{960, -540, 0}));
    EXPECT_EQ(CanvasExtenstion::ViewportToCanvasPosition(canvas, {0.25f, 1, 0}), (Vector3{-480, 540, 0}));

    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // The points below are built from the screen size, and with a width of 0 the left and right
    // edges would coincide.
    ASSERT_GT(width, 0.0f);
    // The right end of the bottom edge is viewport (1, 0), so the result equals the viewport case
    // above.
    EXPECT_EQ(CanvasExtenstion::ScreenToCanvasPosition(canvas, {width, 0, 3}), (Vector3{960, -540, 0}));
    EXPECT_EQ(CanvasExtenstion::ScreenToCanvasPosition(canvas, {width / 2, height / 2, 0}), Vector3::Zero());
}

TEST_F(UiFixture, WorldPointsGoThroughTheGivenCamera) {
    const auto* canvas = MakeCanvas(1920, 1080);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    // The camera shares x 3 and y 4 with the first point, which puts that point on its view axis
    // and so at the canvas centre.
    cameraObject->GetTransform()->SetPosition({3, 4, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    const Vector3 centre = CanvasExtenstion::WorldToCanvasPosition(canvas, {3, 4, 0}, camera);
    // Projection works in floats, so x and y get a tolerance, while z is expected to be exactly 0.
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    EXPECT_EQ(centre.z, 0.0f);
    const Vector3 up = CanvasExtenstion::WorldToCanvasPosition(canvas, {3, 5, 0}, camera);
    // Only the direction is checked, because the distance depends on the camera's projection
    // settings.
    EXPECT_GT(up.y, 0.0f);
}
