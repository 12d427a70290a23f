/*
 * Checks a camera's conversions between world, viewport and screen points, and how the main camera
 * is chosen. The fixture fixes a 1280 by 720 screen and an orthographic camera at (2, 1, -10), so
 * expected points can be computed by hand; tests then vary the size, projection, screen shape or
 * viewport rectangle. In converted points z is the distance in front of the camera, which is what
 * lets a screen point be turned back into a world point.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // The screen size is shared by the whole process, so it is reset here and again in TearDown to
    // keep tests independent of their order.
    void SetUp() override {
        Screen::Reset();
        Screen::SetSize({1280, 720});
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform()->SetPosition({2.0f, 1.0f, -10.0f});
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(5.0f);
    }
    void TearDown() override { Screen::Reset(); }

    Testing::HeadlessWorld world;
    Camera* camera = nullptr;
};

// The point is (1, 1.5) units from the view's centre, so it lies 72 pixels right of and 108 above
// (640, 360). Its depth is 0 - (-10) = 10.
TEST_F(CameraTest, OrthographicWorldPointMapsToScreenAndBack) {
    // 720 pixels cover 10 units, so one unit is 72 pixels; the camera looks at (2, 1).
    Vector3 world{3.0f, 2.5f, 0.0f};
    Vector3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(screen, {640.0f + 72.0f, 360.0f + 1.5f * 72.0f, 10.0f});
    ExpectNear(camera->ScreenToWorldPoint(screen), world);
}

TEST_F(CameraTest, ViewportCornersAreTheEdgesOfTheView) {
    // Half the view's width is the orthographic size times the aspect, about 8.89 units. Half its
    // height is the size itself, so y runs from 1 - 5 = -4 to 1 + 5 = 6.
    const float halfW = 5.0f * 1280.0f / 720.0f;
    struct Case {
        Vector3 viewport;
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{0, 0, 10}, {2 - halfW, -4, 0}, {0, 0, 10}},  {{1, 0, 10}, {2 + halfW, -4, 0}, {1280, 0, 10}},
        {{0, 1, 10}, {2 - halfW, 6, 0}, {0, 720, 10}}, {{1, 1, 10}, {2 + halfW, 6, 0}, {1280, 720, 10}},
        {{0.5f, 0.5f, 10}, {2, 1, 0}, {640, 360, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "viewport " << c.viewport.x << "," << c.viewport.y);
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world);
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport);
        ExpectNear(camera->ViewportToScreenPoint(c.viewport), c.screen);
    }
}

TEST_F(CameraTest, OrthographicSizeAndPortraitScreensScaleTheView) {
    camera->SetOrthographicSize(10.0f);
    // With size 10 the top edge is at y = 1 + 10 = 11, which is pixel row 720.
    ExpectNear(camera->WorldToScreenPoint({2.0f, 11.0f, 0.0f}), {640.0f, 720.0f, 10.0f});
    Screen::SetSize({720, 1280});
    // Portrait: the height still spans twice the orthographic size; the width follows the aspect.
    ExpectNear(camera->WorldToViewportPoint({2.0f + 10.0f * 720.0f / 1280.0f, 1.0f, 0.0f}),
               {1.0f, 0.5f, 10.0f});
}

TEST_F(CameraTest, PerspectiveCameraScalesWithDistance) {
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90.0f);
    // At distance d a 90 degree view is 2d high: a point d above the axis is at the top edge.
    ExpectNear(camera->WorldToViewportPoint({2.0f, 1.0f + 10.0f, 0.0f}), {0.5f, 1.0f, 10.0f});
    // Twice as far away and twice as high, the point stays on the edge, which an orthographic view
    // would not give.
    ExpectNear(camera->WorldToViewportPoint({2.0f, 1.0f + 20.0f, 10.0f}), {0.5f, 1.0f, 20.0f});
    Vector3 world{4.0f, -2.0f, 5.0f};
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
}

TEST_F(CameraTest, ViewportRectangleLimitsThePixelRect) {
    // The rectangle is in fractions of the screen: the right half starts at pixel 640. Viewport
    // points are relative to it, so their (0, 0) is that corner and not the screen's.
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    Rect px = camera->PixelRect();
    EXPECT_FLOAT_EQ(px.x, 640.0f);
    EXPECT_FLOAT_EQ(px.width, 640.0f);
    ExpectNear(camera->ViewportToScreenPoint({0.0f, 0.0f, 0.0f}), {640.0f, 0.0f, 0.0f});
}

// The second camera has no main tag, so it is not a substitute once the tagged one is disabled:
// Main becomes null. AllCameras leaves the disabled camera out.
TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMain) {
    EXPECT_EQ(Camera::Main(), camera);
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    other->depth = -1.0f;
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    ASSERT_EQ(Camera::AllCameras().size(), 1u);
    EXPECT_EQ(Camera::AllCameras()[0], other);
}

} // namespace
