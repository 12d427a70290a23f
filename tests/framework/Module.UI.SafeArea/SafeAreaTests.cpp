/*
 * Tests how the safe area turns into rectangle anchors and how two scale controllers follow their
 * inputs. The fixture fixes the screen size and builds the safe area singleton on an inactive
 * object, so a test can set options, margins and listeners before activation applies the area.
 * Panels then clamp their own anchors to the singleton's, either when they are enabled or when its
 * update event is raised. A second kind of panel works from the screen alone, without the
 * singleton. The last two tests use their own worlds and cover the canvas reference height and the
 * camera.
 */
#include "framework/Runtime/Module.UI.SafeArea/SafeAreaRectTransform.h"
#include "framework/Runtime/Module.UI.SafeArea/SafeAreaSingleton.h"
#include "framework/Runtime/Module.UI.Utility/CanvasScaleController.h"
#include "framework/Runtime/UI/SafeArea.h"
#include "framework/Runtime/Utility/AspectScaleController.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using namespace Brasko::Module::UI::SafeArea;
using Architecture::CustomSafeArea;
using Engine::Rect;
using Engine::Vector2;
using AreaOption = SafeAreaSingleton::AreaOption;

namespace {

// Anchors are fractions of the screen. One pixel of 2400 is about 0.0004, so this tolerance still
// catches an error of a single pixel.
constexpr float Tol = 1e-5f;

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Tol) << what;
    EXPECT_NEAR(actual.y, expected.y, Tol) << what;
}

class SafeAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize({1080, 2400});
        // Leaves 100 pixels free below the area and 2400 - 2300 = 100 above it.
        Engine::Screen::SetSafeAreaOverride(Rect{0, 100, 1080, 2200});
    }
    // Returns the singleton inactive, so nothing has been applied yet. The caller finishes the
    // setup and then activates the object, which performs the first application.
    SafeAreaSingleton* MakeSingleton(float canvasScale = 1.0f) {
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        canvas->SetScaleFactor(canvasScale);
        Engine::UI::Canvas::UpdateAll();
        auto* go = Engine::GameObject::Create("SafeAreaSingleton");
        go->SetActive(false);
        auto* s = go->AddComponent<SafeAreaSingleton>();
        s->refCanvas = canvas;
        return s;
    }
    // The object stays inactive until its anchors and ignore flags are set, because the fitting
    // happens on activation and starts from them. Unlike the singleton, the panel is returned
    // active.
    Engine::UI::RectTransform* MakePanel(Vector2 min, Vector2 max, bool ignoreX = false,
                                         bool ignoreY = false) {
        auto* go = Engine::GameObject::Create("Panel");
        go->SetActive(false);
        auto* rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchorMin(min);
        rect->SetAnchorMax(max);
        auto* fit = go->AddComponent<SafeAreaRectTransform>();
        fit->ignoreX = ignoreX;
        fit->ignoreY = ignoreY;
        go->SetActive(true);
        return go->GetComponent<Engine::UI::RectTransform>();
    }

    Engine::Testing::HeadlessWorld world;
};

TEST_F(SafeAreaTest, AnchorsFollowTheDeviceAreaTheOptionsAndTheReservedMargins) {
    struct Case {
        const char* name;
        Rect device;
        AreaOption safeOption;
        std::optional<CustomSafeArea> margins;
        float canvasScale;
        Vector2 min, max;
    };
    // Anchors are pixels divided by the screen size: y runs from 100 / 2400 to (100 + 2200) / 2400
    // = 2300 / 2400, and x covers the full width.
    const Rect tall{0, 100, 1080, 2200};
    // Inset on both axes, so the single-axis cases can show that the other axis stays at 0 to 1.
    // Its x range is 40 / 1080 to 1040 / 1080.
    const Rect inset{40, 100, 1000, 2200};
    // Reserved margins are in canvas units and are multiplied by the canvas scale. In the second
    // case 50 * 2 = 100 pixels are added to the device's 100, so the lower anchor is 200 / 2400.
    for (const Case& c : {
             Case{"device area",
                  tall,
                  AreaOption::All,
                  std::nullopt,
                  1,
                  {0, 100.f / 2400},
                  {1, 2300.f / 2400}},
             Case{"a reserved bottom margin",
                  tall,
                  AreaOption::All,
                  CustomSafeArea(0, 50, 0, 0),
                  2,
                  {0, 200.f / 2400},
                  {1, 2300.f / 2400}},
             Case{"vertical only",
                  inset,
                  AreaOption::ApplyY,
                  std::nullopt,
                  1,
                  {0, 100.f / 2400},
                  {1, 2300.f / 2400}},
             Case{"horizontal only",
                  inset,
                  AreaOption::ApplyX,
                  std::nullopt,
                  1,
                  {40.f / 1080, 0},
                  {1040.f / 1080, 1}},
         }) {
        Engine::Screen::SetSafeAreaOverride(c.device);
        auto* s = MakeSingleton(c.canvasScale);
        s->safeAreaOption = c.safeOption;
        if (c.margins)
            s->SetCustomArea("BtnConsoleSingleton", c.margins);
        std::vector<std::pair<Vector2, Vector2>> raised;
        // The listener has to be added before activation, since the first application raises the
        // event during SetActive.
        auto sub = s->onSafeAreaUpdated.AddListener([&](Vector2 a, Vector2 b) { raised.emplace_back(a, b); });
        s->GetGameObject()->SetActive(true);
        ExpectNear(s->CurrAnchorMin(), c.min, c.name);
        ExpectNear(s->CurrAnchorMax(), c.max, c.name);
        ASSERT_EQ(raised.size(), 1u) << c.name;
        world.StepFrames(2);
        EXPECT_EQ(raised.size(), 1u) << c.name << ": nothing changed, nothing applied";
        // The cases share one world, so the singleton is destroyed at once to leave the next case
        // with its own.
        Engine::DestroyImmediate(s->GetGameObject());
    }
}

TEST_F(SafeAreaTest, ReservedMarginsChangeAtTheNextRefreshAndRemovingAMissingKeyDoesNothing) {
    auto* s = MakeSingleton();
    s->GetGameObject()->SetActive(true);
    s->SetCustomArea("Nope", std::nullopt);
    s->SetCustomArea("Bar", CustomSafeArea(0, 10, 0, 0));
    // Writing to an existing key replaces its margins, so the count stays at 1. The lower edge
    // becomes 100 + 100 = 200 pixels; the first value would give 110 and a sum of both 210.
    s->SetCustomArea("Bar", CustomSafeArea(0, 100, 0, 0));
    EXPECT_EQ(s->customAreas.Count(), 1u);
    // SetCustomArea stores the margins, and the anchors follow when the next frame refreshes them.
    world.StepFrames(1);
    ExpectNear(s->CurrAnchorMin(), {0, 200.f / 2400}, "the last value counts");
    s->SetCustomArea("Bar", std::nullopt);
    world.StepFrames(1);
    ExpectNear(s->CurrAnchorMin(), {0, 100.f / 2400}, "removed");
}

TEST_F(SafeAreaTest, AZeroScreenSkipsTheApplication) {
    auto* s = MakeSingleton();
    s->GetGameObject()->SetActive(true);
    // A zero size cannot serve as the divisor for the anchors, so the call leaves the old ones in
    // place.
    Engine::Screen::SetSize({0, 0});
    s->ApplySafeArea(Rect{0, 0, 10, 10});
    ExpectNear(s->CurrAnchorMax(), {1, 2300.f / 2400}, "previous anchors stay");
    Engine::Screen::SetSize({1080, 2400});
    // An x of -10 gives a lower anchor of -10 / 1080, below zero. The whole rectangle is refused
    // rather than clamped: the upper y stays at 2300 / 2400 and does not become 10 / 2400.
    s->ApplySafeArea(Rect{-10, 0, 10, 10});
    ExpectNear(s->CurrAnchorMax(), {1, 2300.f / 2400}, "a negative anchor is refused");
}

TEST_F(SafeAreaTest, RectanglesShrinkIntoTheAreaButNeverGrowPastTheirAnchors) {
    // The area spans x from 108 / 1080 = 0.1 to 972 / 1080 = 0.9.
    Engine::Screen::SetSafeAreaOverride(Rect{108, 100, 864, 2200});
    auto* early = MakePanel({0, 0}, {1, 1});
    EXPECT_EQ(early->AnchorMax(), (Vector2{1, 1})) << "no singleton: nothing happens";
    // Awake but not yet enabled: registered, nothing applied.
    auto* s = MakeSingleton();
    s->SetEnabled(false);
    s->GetGameObject()->SetActive(true);
    // The singleton has no applied anchors yet, so the panel's upper corner collapses to zero. The
    // event later brings it to 0.9, which works only because the panel fits from its original
    // anchors and not from the collapsed ones.
    auto* waiting = MakePanel({0, 0}, {1, 1});
    ExpectNear(waiting->AnchorMax(), {0, 0}, "enabled before the first application");
    s->SetEnabled(true);
    ExpectNear(waiting->AnchorMin(), {0.1f, 100.f / 2400}, "fitted by the event");
    ExpectNear(waiting->AnchorMax(), {0.9f, 2300.f / 2400}, "fitted by the event");
    // The tighter bound wins on each side: the lower x is max(0.2, 0.1) = 0.2 and the upper x is
    // min(0.8, 0.9) = 0.8.
    auto* narrow = MakePanel({0.2f, 0}, {0.8f, 1});
    ExpectNear(narrow->AnchorMin(), {0.2f, 100.f / 2400}, "x stays inside its anchors");
    ExpectNear(narrow->AnchorMax(), {0.8f, 2300.f / 2400}, "x stays inside its anchors");
    auto* ignoring = MakePanel({0, 0}, {1, 1}, false, true);
    ExpectNear(ignoring->AnchorMin(), {0.1f, 0}, "y ignored");
    ExpectNear(ignoring->AnchorMax(), {0.9f, 1}, "y ignored");
}

TEST_F(SafeAreaTest, APanelFitsItselfInsideAnInsetAreaAndLogsIt) {
    Engine::Screen::SetSize({1280, 720});
    Engine::Screen::SetSafeAreaOverride(Rect{80, 40, 1120, 640});
    auto* go = Engine::GameObject::Create("HudPanel");
    go->SetActive(false);
    auto* rect = go->AddComponent<Engine::UI::RectTransform>();
    auto* panel = go->AddComponent<Brasko::UI::SafeArea>();
    panel->conformY = true;
    panel->logging = true;
    go->SetActive(true);
    // The upper corner is position plus size: 80 + 1120 = 1200 and 40 + 640 = 680.
    ExpectNear(rect->AnchorMin(), {80.f / 1280, 40.f / 720}, "min");
    ExpectNear(rect->AnchorMax(), {1200.f / 1280, 680.f / 720}, "max");
    EXPECT_TRUE(world.Logged(
        Engine::LogLevel::Info,
        "New safe area applied to HudPanel: x=80, y=40, w=1120, h=640 on full extents w=1280, h=720"));
    // Clears the first message so that the check below sees only what the next three frames log.
    world.ClearLog();
    world.StepFrames(3);
    EXPECT_FALSE(world.Logged("New safe area")) << "applied only on change";
    panel->conformX = false;
    // The area moves from x 80 to 60, giving the panel a change to react to. With conformX off it
    // uses the full width instead, and the log shows that adjusted rectangle: x=0 and w=1280.
    Engine::Screen::SetSafeAreaOverride(Rect{60, 40, 1120, 640});
    world.StepFrames(1);
    ExpectNear(rect->AnchorMin(), {0, 40.f / 720}, "x not followed");
    EXPECT_TRUE(world.Logged("x=0, y=40, w=1280, h=640"));
}

TEST_F(SafeAreaTest, ThePanelWithoutARectangleRemovesItsObject) {
    auto* go = Engine::GameObject::Create("Plain");
    go->AddComponent<Brasko::UI::SafeArea>();
    // The reference tests as false once the object is destroyed, so the check does not touch the
    // raw pointer.
    Engine::Ref<Engine::GameObject> ref(go);
    world.StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST(CanvasScaleControllerTest, TheInterfaceScaleIsClampedIntoItsRange) {
    Shared::FloatVariable scale;
    scale.SetInitialValue(1.0f);
    Engine::Testing::HeadlessWorld world;
    auto* go = Engine::GameObject::Create("Canvas");
    go->SetActive(false);
    go->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    auto* controller = go->AddComponent<Brasko::Module::UI::Utility::CanvasScaleController>();
    controller->interfaceScale = &scale;
    go->SetActive(true);
    auto* scaler = go->GetComponent<Engine::UI::CanvasScaler>();
    // The reference height is 1080 times a factor held between 1 and 2: 0.5 stays at 1080, 1.5
    // gives 1620, and 3.0 would give 3240 but stops at 2160. The width is left alone.
    for (auto [value, height] : {std::pair{0.5f, 1080.f}, {1.5f, 1620.f}, {3.0f, 2160.f}}) {
        scale.SetValue(value);
        EXPECT_FLOAT_EQ(scaler->ReferenceResolution().y, height) << value;
        EXPECT_FLOAT_EQ(scaler->ReferenceResolution().x, 1920.f);
    }
    // The height remains at the 2160 left by the last value of 3.0, although 1.0 would give 1080.
    go->SetActive(false);
    scale.SetValue(1.0f);
    EXPECT_FLOAT_EQ(scaler->ReferenceResolution().y, 2160.f) << "unsubscribed while disabled";
}

TEST(AspectScaleControllerTest, TheCameraFollowsTheCanvasAspect) {
    struct Case {
        bool orthographic;
        Vector2 canvas;
        float expected;
    };
    // The orthographic camera doubles its size from 11.5 to 23 on the tall canvas and keeps 11.5
    // on the flat one. The perspective camera halves its field of view from 60 to 30 at width 3840
    // and keeps 60 at width 1000.
    for (Case c : {Case{true, {1000, 1136}, 23.0f}, Case{true, {1000, 400}, 11.5f},
                   Case{false, {3840, 100}, 30.0f}, Case{false, {1000, 100}, 60.0f}}) {
        Engine::Testing::HeadlessWorld world;
        auto* canvasObject = Engine::GameObject::Create("Canvas");
        auto* canvas = canvasObject->AddComponent<Engine::UI::RectTransform>();
        // With both anchors at the same point the rectangle's size equals its size delta, so the
        // case sets the canvas size exactly.
        canvas->SetAnchorMin({0.5f, 0.5f});
        canvas->SetAnchorMax({0.5f, 0.5f});
        canvas->SetSizeDelta(c.canvas);
        auto* camObject = Engine::GameObject::Create("Camera");
        auto* cam = camObject->AddComponent<Engine::Camera>();
        cam->SetOrthographic(c.orthographic);
        cam->SetOrthographicSize(11.5f);
        cam->SetFieldOfView(60.0f);
        camObject->AddComponent<Brasko::Utility::AspectScaleController>()->canvas = canvas;
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(c.orthographic ? cam->OrthographicSize() : cam->FieldOfView(), c.expected)
            << c.canvas.x << "x" << c.canvas.y;
    }
}

} // namespace
