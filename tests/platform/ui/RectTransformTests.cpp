/*
 * Checks how anchors, pivots, size deltas and anchored positions turn into rectangles, first
 * through the pure RectLayout::Compute and then through live objects on a 1280 x 720 canvas. The
 * later tests cover the canvas itself: its size after a screen change, its placement in front of a
 * camera and its scaling to a reference resolution. Changes to the screen, render mode or scaler
 * are followed by Canvas::UpdateAll() before results are read. World corners are used with index 0
 * as the bottom left and 2 as the top right.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/RectTransformUtility.h"

using namespace UiTesting;

namespace {

void ExpectRect(Engine::Rect actual, Engine::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The tolerance can be widened for values in pixels that went through a camera, where a small
// world error is multiplied by the pixels per unit.
void ExpectVec(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The size is the anchor span times the parent size plus sizeDelta, and the rectangle starts at
// minus pivot times size. The local position is the point at the pivot's fraction between the
// anchors, plus the position. For the right column, the size is 0 * 800 + 100 by 1 * 600 + 0, the
// rectangle starts at (-50, -300), and x is -400 + 800 - 50 = 350.
TEST(RectLayoutTest, AnchorsAndPivotsPlaceTheRectangle) {
    const Engine::Rect parent{-400, -300, 800, 600};
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, position, sizeDelta, pivot;
        Vector2 localPosition;
        Engine::Rect rect;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {0.5f, 0.5f},
         {10, 20},
         {-50, -25, 100, 50}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0, 0},
         {-20, -40},
         {0.5f, 0.5f},
         {0, 0},
         {-390, -280, 780, 560}},
        {"stretched, pivot bottom left",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {0, 0},
         {-400, -300},
         {0, 0, 800, 600}},
        {"top-right corner", {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1}, {390, 290}, {-100, -50, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {5, 5}, {30, 30}, {0, 0}, {-395, -295}, {0, 0, 30, 30}},
        {"top bar", {0, 1}, {1, 1}, {0, 0}, {0, 80}, {0.5f, 1}, {0, 300}, {-400, -80, 800, 80}},
        {"right column", {1, 0}, {1, 1}, {-50, 0}, {100, 0}, {0.5f, 0.5f}, {350, 0}, {-50, -300, 100, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = RectLayout::Compute(parent, c.anchorMin, c.anchorMax, c.position, c.sizeDelta, c.pivot);
        ExpectVec(result.localPosition, c.localPosition);
        ExpectRect(result.rect, c.rect);
    }
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, RootCanvasCoversTheScreen) {
    auto* root = dynamic_cast<RectTransform*>(canvasObject->GetTransform());
    ASSERT_TRUE(root);
    ExpectRect(root->GetRect(), {-640, -360, 1280, 720});
    Vector3 corners[4];
    root->GetWorldCorners(corners);
    ExpectVec(corners[0].ToVector2(), {0, 0});
    ExpectVec(corners[2].ToVector2(), {1280, 720});
    Screen::SetSize({720, 1280});
    // The root rectangle is compared only after this update, which carries the new screen size
    // over to the canvas. The rectangle stays centred on the pivot, hence -360 and -640.
    Canvas::UpdateAll();
    ExpectRect(root->GetRect(), {-360, -640, 720, 1280});
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentsShape) {
    auto* panel = Rect("Panel", {0, 0}, {0, 0});
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({-40, -40}); // 20 pixels margin all round
    panel->SetAnchoredPosition({0, 0});
    auto* corner = Rect("Corner", {0, 0}, {100, 50}, panel->GetGameObject());
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    Vector3 c[4];
    corner->GetWorldCorners(c);
    // The panel's top-right edge is at (1260, 700) after its 20 pixel margin, and the corner sits
    // another 10 inside it, at (1250, 690). Its bottom left is 100 x 50 further in.
    ExpectVec(c[2].ToVector2(), {1280 - 30, 720 - 30});
    ExpectVec(c[0].ToVector2(), {1280 - 130, 720 - 80});
    // Shrinking the panel moves the corner with the panel's top-right edge; its anchored position stays.
    panel->SetSizeDelta({-240, -40});
    corner->GetWorldCorners(c);
    // The panel is now 1280 - 240 = 1040 wide around the centre at 640, so its right edge is at
    // 1160 and the corner's at 1150. The vertical margin is unchanged.
    ExpectVec(c[2].ToVector2(), {1280 - 130, 720 - 30});
    ExpectVec(corner->AnchoredPosition(), {-10, -10});
}

// The box's anchored position equals its screen point here, so its anchor lies at the canvas's
// bottom-left corner. Both ways of moving must work on the same state: a change of local position
// shows up in the anchored position, and the reverse.
TEST_F(RectTransformTest, MovingThroughThePlainTransformMovesTheAnchoredPosition) {
    auto* box = Rect("Box", {100, 100}, {10, 10});
    box->SetLocalPosition(box->LocalPosition() + Vector3{5, -3, 0});
    ExpectVec(box->AnchoredPosition(), {105, 97});
    box->SetAnchoredPosition({0, 0});
    ExpectVec(box->Position().ToVector2(), {0, 0});
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsKeepsTheAnchors) {
    auto* bar = Rect("Bar", {0, 0}, {0, 0});
    bar->SetAnchorMin({0.25f, 0});
    bar->SetAnchorMax({0.75f, 0});
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200.0f);
    EXPECT_NEAR(bar->GetRect().width, 200.0f, 1e-3f);
    // The anchors span half of the 1280 wide canvas, 640 units, so a width of 200 needs a size
    // delta of -440. The anchors themselves are not touched.
    EXPECT_NEAR(bar->SizeDelta().x, 200.0f - 640.0f, 1e-3f);
}

// The null camera stands for an overlay canvas, where screen points and world points coincide. The
// box covers x 250 to 350 and y 180 to 220, and local points are measured from its pivot at (300,
// 200).
TEST_F(RectTransformTest, ScreenPointsConvertToLocalPointsAndBack) {
    auto* box = Rect("Box", {300, 200}, {100, 40});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {310, 190}, nullptr, local));
    ExpectVec(local, {10, -10});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {349, 219}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {351, 200}, nullptr));
    ExpectVec(RectTransformUtility::WorldToScreenPoint(nullptr, box->Position()), {300, 200});
}

TEST_F(RectTransformTest, CameraCanvasFillsTheCameraView) {
    auto* camObject = GameObject::Create("Camera");
    camObject->GetTransform()->SetPosition({3, 2, -10});
    auto* camera = camObject->AddComponent<Camera>();
    // The orthographic size is half the view height, so the view is 7.2 units high and 100 pixels
    // make one unit.
    camera->SetOrthographicSize(3.6f); // 720 pixels over 7.2 units
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // An orthographic camera does not shrink things with distance, so this depth leaves the
    // expected x and y alone.
    canvas->planeDistance = 5.0f;
    Canvas::UpdateAll();
    auto* box = Rect("Box", {640 + 100, 360}, {50, 50});
    // The box's centre is 100 canvas pixels right of the middle: 1 world unit at this scale.
    ExpectVec(box->Position().ToVector2(), {4, 2}, 1e-3f);
    ExpectVec(RectTransformUtility::WorldToScreenPoint(camera, box->Position()), {740, 360}, 0.01f);
    // The box reaches 25 pixels from its centre at (740, 360), so its right edge is at 765,
    // between the two probes.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*box, {760, 380}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*box, {770, 360}, camera));
}

// Match 0 scales by width and 1 by height; between them the two ratios blend geometrically. At
// 1080 x 1920 they are 0.5625 and 16/9, and halfway gives sqrt(0.5625 * 16/9) = 1, where a plain
// average would give about 1.17.
TEST_F(RectTransformTest, ScalerMatchesTheReferenceResolution) {
    struct Case {
        Vector2Int screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1920, 1080}, 0.0f, 1.0f},    {{1280, 720}, 0.0f, 2.0f / 3.0f},   {{1280, 720}, 1.0f, 2.0f / 3.0f},
        {{1080, 1920}, 0.0f, 0.5625f}, {{1080, 1920}, 1.0f, 16.0f / 9.0f}, {{1080, 1920}, 0.5f, 1.0f},
    };
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1920, 1080});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        Screen::SetSize(c.screen);
        scaler->SetMatchWidthOrHeight(c.match);
        Canvas::UpdateAll();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        auto* root = dynamic_cast<RectTransform*>(canvasObject->GetTransform());
        // The root is measured in canvas units, so it is the screen size divided by the scale:
        // 1080 / 0.5625 = 1920. The display size below stays in raw pixels.
        EXPECT_NEAR(root->GetRect().width, c.screen.x / c.scale, 0.01f);
        EXPECT_EQ(canvas->RenderingDisplaySize(), (Vector2{float(c.screen.x), float(c.screen.y)}));
    }
}

} // namespace
