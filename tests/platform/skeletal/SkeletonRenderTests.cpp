/*
 * Renders skeletons through the software backend and compares single pixels, for both the world
 * component and the canvas graphic. A small red and blue skeleton makes draw order, mirroring,
 * tint and alpha readable from the colour at a few chosen points. A backend has to be set before a
 * frame is stepped and captured, and the fixtures remove it again before the world goes. Two
 * further tests check bone positions and the starting fields without drawing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../ui/UiFixture.h"
#include "SkeletalTestData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"
#include "support/HeadlessWorld.h"

namespace Skeletal {
namespace {

using Engine::Color;
// The blue of 0.2 is ten times the colour tolerance, so the background cannot pass for the black
// that a tinted attachment gives.
constexpr Color Background{0.0f, 0.0f, 0.2f, 1.0f};

// A red body square (1 unit) at the origin and a blue arm (2 x 1 units) centred half a unit to the right,
// drawn over the body; "swap" puts the body in front, "hide" fades the arm out.
const char* RenderSkeletonJson = R"({
  "$type": "SkeletonData",
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0.5}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "arm", "bone": "arm", "attachment": "arm"}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "body", "name": "body", "sprite": {"asset": "SkeletalRender/red"}},
    {"slot": "arm", "name": "arm", "sprite": {"asset": "SkeletalRender/blue"}, "width": 2}]}],
  "animations": [
    {"name": "swap", "drawOrder": [{"time": 0, "order": ["arm", "body"]}]},
    {"name": "hide", "slots": [{"slot": "arm", "alpha": [{"time": 0, "alpha": 0}]}]}]
})";

// Registers the two sprites the JSON refers to, then loads the skeleton. The sprites must come
// first because the skin names them as assets.
const SkeletonData* RenderSkeleton() {
    for (auto [name, color] :
         {std::pair{"SkeletalRender/red", Color::Red()}, std::pair{"SkeletalRender/blue", Color::Blue()}}) {
        // Several tests call this function, so a sprite that is already registered is kept.
        if (Engine::Assets::TryLoad(name))
            continue;
        auto texture = Engine::Texture2D::Create(10, 10);
        texture->Fill(color);
        // Ten pixels at 10 pixels per unit give a sprite one unit wide, with its pivot in the
        // centre.
        Engine::Assets::Add(name, Engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 10.0f));
    }
    return Testing::LoadSkeleton(RenderSkeletonJson);
}

// Compares red, green and blue with a tolerance of 0.02, about five steps of an 8-bit channel.
// Alpha is not compared.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f);
    EXPECT_NEAR(actual.g, expected.g, 0.02f);
    EXPECT_NEAR(actual.b, expected.b, 0.02f);
}

struct DrawCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* what;
    // Runs once the skeleton data is set and before the frame is stepped, so it may use the
    // animation state.
    std::function<void(SkeletonComponent&)> setUp;
    Color atOrigin;    // pixel (80, 45): where body and arm overlap
    Color rightOfBody; // pixel (90, 45): the arm alone
    Color leftOfBody;  // pixel (70, 45): the arm alone when mirrored
};

// A 160 x 90 software frame, 10 pixels per unit, the world origin at pixel (80, 45).
class SkeletonDrawing : public ::testing::TestWithParam<DrawCase> {
protected:
    // The orthographic size is half the view's height: 4.5 gives 9 units over 90 pixels, which is
    // the 10 pixels per unit that the sample points rely on.
    void SetUp() override {
        auto backend = Engine::SoftwareBackend::Create(160, 90);
        ASSERT_TRUE(backend);
        Engine::Graphics::SetBackend(std::move(backend));
        auto* cam = Engine::GameObject::Create("Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(4.5f);
        camera->SetBackgroundColor(Background);
    }
    // Runs before the fixture's members are destroyed, so the backend is gone by the time the
    // world is torn down.
    void TearDown() override { Engine::Graphics::SetBackend(nullptr); }

    Engine::Testing::HeadlessWorld world;
};

TEST_P(SkeletonDrawing, DrawsAttachmentsInDrawOrder) {
    const DrawCase& c = GetParam();
    auto* figure = Engine::GameObject::Create("Figure")->AddComponent<SkeletonComponent>();
    figure->SetSkeletonData(RenderSkeleton());
    c.setUp(*figure);
    world.StepFrames(1);
    auto frame = Engine::Graphics::Capture();
    ASSERT_TRUE(frame);
    ExpectColor(frame->GetPixel(80, 45), c.atOrigin);
    ExpectColor(frame->GetPixel(90, 45), c.rightOfBody);
    ExpectColor(frame->GetPixel(70, 45), c.leftOfBody);
    // This point is 35 pixels, or 3.5 units, from the centre, while the skeleton reaches only half
    // a unit up or down. It shows that nothing is painted outside the attachments.
    ExpectColor(frame->GetPixel(80, 10), Background);
}

const Color Red = Color::Red(), Blue = Color::Blue(), Green = Color::Green();

// The arm spans x from -0.5 to 1.5 and the body from -0.5 to 0.5, so one unit to the right only
// the arm shows. Mirrored, the arm spans -1.5 to 0.5 and shows on the left instead. A tint
// multiplies: green times red or blue leaves black.
INSTANTIATE_TEST_SUITE_P(
    SkeletonComponent, SkeletonDrawing,
    ::testing::Values(
        DrawCase{"setup", [](SkeletonComponent&) {}, Blue, Blue, Background},
        DrawCase{"drawOrderKey",
                 [](SkeletonComponent& s) { s.GetAnimationState()->SetAnimation(0, "swap", true); }, Red,
                 Blue, Background},
        DrawCase{"slotAlpha",
                 [](SkeletonComponent& s) { s.GetAnimationState()->SetAnimation(0, "hide", true); }, Red,
                 Background, Background},
        DrawCase{"flipX", [](SkeletonComponent& s) { s.SetFlipX(true); }, Blue, Background, Blue},
        DrawCase{"halfTurnAboutY",
                 [](SkeletonComponent& s) {
                     // Seen from behind, the skeleton must still be drawn, and it looks the same
                     // as with flipX.
                     s.GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
                 },
                 Blue, Background, Blue},
        DrawCase{"tinted", [](SkeletonComponent& s) { s.SetColor(Green); }, Color::Black(), Color::Black(),
                 Background},
        DrawCase{"transparent", [](SkeletonComponent& s) { s.SetAlpha(0.0f); }, Background, Background,
                 Background},
        DrawCase{"spriteSortedAbove",
                 [](SkeletonComponent& s) {
                     // The renderer is given a plain pointer, so the static owner keeps the sprite
                     // alive after this lambda returns.
                     static auto white = [] {
                         auto t = Engine::Texture2D::Create(4, 4);
                         t->Fill(Color::White());
                         return Engine::Sprite::Create(t, {}, {0.5f, 0.5f}, 4.0f);
                     }();
                     auto* r = Engine::GameObject::Create("Marker")->AddComponent<Engine::SpriteRenderer>();
                     r->SetSprite(white.get());
                     r->SetColor(Green);
                     // One above the skeleton's order puts the marker in front. It is one unit
                     // wide, so it covers the origin but not the pixel at (90, 45), where the arm
                     // stays blue.
                     r->SetSortingOrder(s.SortingOrder() + 1);
                 },
                 Green, Blue, Background}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(SkeletonComponent, BoneWorldPositionFollowsTheTransform) {
    Engine::Testing::HeadlessWorld world;
    auto* figure = Engine::GameObject::Create("Figure")->AddComponent<SkeletonComponent>();
    figure->SetSkeletonData(Testing::LoadExample());
    figure->GetTransform()->SetPosition({3, 2, 0});
    // The head's setup position (1, 1) plus the object's (3, 2) gives (4, 3). No frame has been
    // stepped, so the answer must not depend on one.
    Engine::Vector3 head = figure->BoneWorldPosition("head");
    EXPECT_NEAR(head.x, 4.0f, 1e-5f);
    EXPECT_NEAR(head.y, 3.0f, 1e-5f);
    // An unknown bone name falls back to the object's own x instead of failing.
    Engine::Vector3 none = figure->BoneWorldPosition("wing");
    EXPECT_NEAR(none.x, 3.0f, 1e-5f);
    EXPECT_TRUE(figure->SetSkin("hat"));
    EXPECT_FALSE(figure->SetSkin("cape"));
}

TEST(SkeletonComponent, StartingFieldsFromContentPlayAndUnknownSkinIsReported) {
    Engine::Testing::HeadlessWorld world;
    auto* object = Engine::GameObject::Create("Figure");
    // The object stays inactive while the fields are filled, so the component starts up with them
    // only when it is activated below.
    object->SetActive(false);
    auto* figure = object->AddComponent<SkeletonComponent>();
    figure->fields.skeletonData = Testing::LoadExample();
    figure->fields.startingAnimation = "idle";
    figure->fields.initialSkinName = "cape";
    figure->fields.timeScale = 0.5f;
    object->SetActive(true);
    // The unknown skin is logged as an error but does not stop the component: the starting
    // animation still plays.
    EXPECT_TRUE(world.Logged(Engine::LogLevel::Error, "has no skin named \"cape\""));
    world.StepSeconds(0.5);
    auto entry = figure->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AnimationName(), "idle");
    EXPECT_NEAR(entry->TrackTime(), 0.25f, 1e-4f) << "the component's time scale halves the pace";
}

class SkeletonGraphicDrawing : public UiTesting::UiTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the backend lives only inside
        // its lifetime.
        UiTest::SetUp();
        Engine::Screen::SetSize({320, 180});
        Engine::Graphics::SetBackend(Engine::SoftwareBackend::Create(320, 180));
        ASSERT_TRUE(Engine::Graphics::Backend());
    }
    void TearDown() override {
        Engine::Graphics::SetBackend(nullptr);
        UiTest::TearDown();
    }
    // Steps a frame first, so changes made since the last call are visible. The row is turned over
    // because the tests count y from the other edge: y = 90 reads row 89 of 180.
    Color At(int x, int y) {
        world.StepFrames(1);
        return Engine::Graphics::Capture()->GetPixel(x, 179 - y);
    }
};

TEST_F(SkeletonGraphicDrawing, DrawsInsideTheCanvasAtItsScaleAndGroupAlpha) {
    auto* rt = Rect("Face", {160, 90}, {100, 100});
    auto* face = rt->GetGameObject()->AddComponent<SkeletonGraphic>();
    // Around x = 160 the body spans 150 to 170 and the arm 150 to 190. So 180 hits the arm alone
    // and 145 misses both.
    face->unitsPerSkeletonUnit = 20.0f; // the body is 20 canvas units wide
    face->SetSkeletonData(RenderSkeleton());
    ExpectColor(At(160, 90), Color::Blue());
    ExpectColor(At(180, 90), Color::Blue());  // the arm reaches 1.5 units = 30 canvas units right
    ExpectColor(At(145, 90), Color::Black()); // left of the body
    face->GetAnimationState()->SetAnimation(0, "swap", true);
    ExpectColor(At(160, 90), Color::Red());
    auto* group = rt->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0.0f);
    // With the group's alpha at 0 nothing of the face is left, and the pixel is as black as the
    // area outside it.
    ExpectColor(At(160, 90), Color::Black());
}

} // namespace
} // namespace Skeletal
