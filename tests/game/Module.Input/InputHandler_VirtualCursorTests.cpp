/*
 * Checks the stick- or pointer-driven cursor of InputHandler_VirtualCursor, and separately the
 * component that keeps a UI element inside a rectangle. The cursor fixture builds a canvas with a
 * cursor and its image, then tests call the input callbacks directly with hand-made contexts. Two
 * shared variables, the control scheme and a disable flag, decide whether the graphic shows, and
 * the flag also stops movement. Press and release events are collected in a log so their order can
 * be compared.
 */
#include "game/Scripts/Module.Input/InputHandler_VirtualCursor.h"
#include "game/Scripts/Module.Input/Utility/AnchoredPositionLimiter.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Tovrin::Module::Input::InputHandler_VirtualCursor;
using Tovrin::Module::Input::Utility::AnchoredPositionLimiter;

namespace {

Engine::GameObject* UiObject(const std::string& name, Engine::GameObject* parent = nullptr) {
    auto* go = Engine::GameObject::Create(name, parent);
    go->AddComponent<Engine::UI::RectTransform>();
    return go;
}

Engine::CallbackContext Context(Engine::InputActionPhase phase, Engine::Vector2 value = {}) {
    Engine::CallbackContext c;
    c.phase = phase;
    // A canceled context carries a Vector2 even at zero, and so does a non-zero value. Only a zero
    // value in another phase is typed as a button.
    c.valueType = phase == Engine::InputActionPhase::Canceled || value.x != 0.0f || value.y != 0.0f
                      ? Engine::InputActionType::Vector2
                      : Engine::InputActionType::Button;
    c.value = value;
    return c;
}

constexpr auto Performed = Engine::InputActionPhase::Performed;
constexpr auto Canceled = Engine::InputActionPhase::Canceled;

// A cursor on an overlay canvas, with one disable variable; frames of 1/64 s.
class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        scheme = std::make_unique<Shared::StringVariable>();
        scheme->SetInitialValue("touch");
        disabled = std::make_unique<Shared::BoolVariable>();
        // The two sprites look the same; tests tell them apart by pointer.
        idle = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
        down = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
        world = std::make_unique<Engine::Testing::HeadlessWorld>();
        auto* canvasGo = UiObject("Canvas");
        canvas = canvasGo->AddComponent<Engine::UI::Canvas>();
        auto* cursorGo = UiObject("Cursor", canvasGo);
        auto* imgGo = UiObject("Image", cursorGo);
        img = imgGo->AddComponent<Engine::UI::Image>();
        auto* go = Engine::GameObject::Create("Input");
        // Kept inactive until the fields and listeners are in place, so that enabling works on a
        // complete setup.
        go->SetActive(false);
        c = go->AddComponent<InputHandler_VirtualCursor>();
        c->currControlScheme = scheme.get();
        c->disableVars = {disabled.get()};
        c->canvas = Engine::Ref<Engine::UI::Canvas>(canvas);
        c->cursor =
            Engine::Ref<Engine::UI::RectTransform>(cursorGo->GetComponent<Engine::UI::RectTransform>());
        c->cursorImg = Engine::Ref<Engine::UI::Image>(img);
        c->spriteCursorIdle = idle.get();
        c->spriteCursorDown = down.get();
        subs.push_back(c->onMouseDown.AddListener([this] { log.push_back("down"); }));
        subs.push_back(c->onMouseUp.AddListener([this] { log.push_back("up"); }));
        go->SetActive(true);
        // No frame has run yet, so the canvas is updated by hand before a test converts screen
        // positions on it.
        Engine::UI::Canvas::UpdateAll();
    }
    void TearDown() override {
        // The subscriptions belong to events on a component the world holds, so they are released
        // while it still exists.
        subs.clear();
        world.reset();
    }
    Engine::Vector2 At() const { return c->cursor.Get()->AnchoredPosition(); }

    std::unique_ptr<Shared::StringVariable> scheme;
    std::unique_ptr<Shared::BoolVariable> disabled;
    std::unique_ptr<Engine::Sprite> idle, down;
    std::unique_ptr<Engine::Testing::HeadlessWorld> world;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::Image* img = nullptr;
    InputHandler_VirtualCursor* c = nullptr;
    std::vector<Engine::Subscription> subs;
    std::vector<std::string> log;
};

} // namespace

TEST_F(CursorTest, TheGraphicShowsOnlyForGamepadsWhileEnabled) {
    struct Case {
        const char* scheme;
        bool disabled;
        bool shown;
    };
    const Case cases[] = {
        {"touch", false, false}, {"keyboard", false, false}, {"gamepad", false, true},
        {"switch", false, true}, {"gamepad", true, false},   {"switch", true, false},
    };
    for (const Case& k : cases) {
        // No frame is stepped in this loop: a change of either variable has to update the graphic
        // by itself.
        scheme->SetValue(k.scheme);
        disabled->SetValue(k.disabled);
        EXPECT_EQ(img->GetGameObject()->ActiveSelf(), k.shown) << k.scheme << " " << k.disabled;
        EXPECT_EQ(c->IsDisabled(), k.disabled);
    }
    c->disableVars.clear();
    EXPECT_FALSE(c->IsDisabled()) << "no variables, never disabled";
}

TEST_F(CursorTest, TheStickMovesTheCursorAtItsSpeedAndStopsAtRest) {
    scheme->SetValue("gamepad");
    c->OnCursorDelta(Context(Performed, {1.0f, -0.5f}));
    // 64 frames are one second, so a full push covers 140 units and the half push down covers 70.
    world->StepFrames(64);
    EXPECT_NEAR(At().x, 140.0f, 1e-3f);
    EXPECT_NEAR(At().y, -70.0f, 1e-3f);
    c->OnCursorDelta(Context(Canceled));
    world->StepFrames(8);
    EXPECT_NEAR(At().x, 140.0f, 1e-3f);
    // Disabled, it freezes.
    c->OnCursorDelta(Context(Performed, {1.0f, 0.0f}));
    disabled->SetValue(true);
    // At full push these 8 frames would add 140 / 8 = 17.5 units, far outside the tolerance, so a
    // cursor that still moved would be noticed.
    world->StepFrames(8);
    EXPECT_NEAR(At().x, 140.0f, 1e-3f);
}

TEST_F(CursorTest, ThePointerPositionFollowsEvenUnseenButNotWhileDisabled) {
    c->OnCursorPos(Context(Performed, {100.0f, 100.0f}));
    // Taken as a reference because the canvas position for a given screen point depends on the
    // layout; only the distance moved from here is compared. The scheme is still "touch", so the
    // graphic is hidden meanwhile.
    const Engine::Vector2 first = At();
    c->OnCursorPos(Context(Performed, {130.0f, 80.0f}));
    EXPECT_NEAR(At().x - first.x, 30.0f, 1e-3f);
    EXPECT_NEAR(At().y - first.y, -20.0f, 1e-3f);
    disabled->SetValue(true);
    c->OnCursorPos(Context(Performed, {500.0f, 500.0f}));
    // The raw pointer position is still recorded while disabled; only the cursor stays where it
    // was.
    EXPECT_EQ(c->mousePos, (Engine::Vector2{500.0f, 500.0f}));
    EXPECT_NEAR(At().x - first.x, 30.0f, 1e-3f);
}

TEST_F(CursorTest, PressesReportWithTheirSpritesAndAReleaseAlwaysGoesOut) {
    c->OnPress(Context(Performed, {1.0f, 0.0f}));
    EXPECT_EQ(img->GetSprite(), down.get());
    c->OnPress(Context(Canceled));
    EXPECT_EQ(img->GetSprite(), idle.get());
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

    // Picked up, then disabled before letting go: the release must still arrive.
    log.clear();
    c->OnPress(Context(Performed, {1.0f, 0.0f}));
    disabled->SetValue(true);
    // A press while disabled must add no second "down", whereas the release after it still logs
    // "up" and restores the idle sprite.
    c->OnPress(Context(Performed, {1.0f, 0.0f}));
    c->OnPress(Context(Canceled));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(img->GetSprite(), idle.get());
}

TEST(AnchoredPositionLimiter, ClampsEachAxisToTheRange) {
    Engine::Testing::HeadlessWorld world;
    auto* rangeGo = UiObject("Range");
    auto* range = rangeGo->GetComponent<Engine::UI::RectTransform>();
    range->SetSizeDelta({200.0f, 100.0f}); // rectangle -100..100 by -50..50 around its centre pivot
    // A child of the range, so its anchored position and the range's rectangle are measured from
    // the same centre.
    auto* target = UiObject("Target", rangeGo)->GetComponent<Engine::UI::RectTransform>();
    auto* l = Engine::GameObject::Create("Limiter")->AddComponent<AnchoredPositionLimiter>();
    l->range = Engine::Ref<Engine::UI::RectTransform>(range);
    l->target = Engine::Ref<Engine::UI::RectTransform>(target);
    const Engine::Rect r = range->GetRect();
    struct Case {
        Engine::Vector2 at, expected;
    };
    // Each axis is clamped on its own: (500, 10) becomes (100, 10), (20, 90) becomes (20, 50), and
    // a point outside on both axes lands on the corner (-100, -50).
    const Case cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{500.0f, 10.0f}, {r.XMax(), 10.0f}},
        {{-500.0f, -500.0f}, {r.x, r.y}},
        {{20.0f, 90.0f}, {20.0f, r.y + r.height}},
    };
    for (const Case& c : cases) {
        target->SetAnchoredPosition(c.at);
        // The limiter corrects the position during a frame, not when it is set, so one frame must
        // pass before the check.
        world.StepFrames(1);
        EXPECT_EQ(target->AnchoredPosition(), c.expected) << c.at.x << "," << c.at.y;
    }
}
