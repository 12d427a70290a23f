/*
 * Tests three small helpers: one that brings the window back into an allowed shape, one that shows
 * the version in a label, and one that slides a UI element in or out by a set of flags. The screen
 * settings belong to the whole process, so the window tests reset them before and after use. The
 * slide tests build a new SlideRig each time, set it up while its listener is inactive, and then
 * activate it and read where the slide came to rest.
 */
#include "framework/Runtime/Tween/SimpleMoveEffect_WithPos.h"
#include "game/Scripts/Utility/BoolListener_SimpleMovementEff.h"
#include "game/Scripts/Utility/ScreenAspectRatioKeeper.h"
#include "game/Scripts/Utility/VersionText.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using Tovrin::Utility::ScreenAspectRatioKeeper;
using Tovrin::Utility::VersionText;

TEST(ScreenAspectRatioKeeper, AResizedWindowIsBroughtIntoShapeOnItsCheckFrames) {
    struct Case {
        Engine::Vector2Int size;
        Engine::FullScreenMode mode;
        Engine::Vector2Int expected;
    };
    // The width is kept and the height is moved into 9/21 to 0.8 of it. 1000x1000 is too tall and
    // gets 1000 * 0.8 = 800; 2400x900 is too flat and gets 2400 * 9 / 21 = 1028.57, rounded to
    // 1029; 1600x900, at 0.5625, already fits. Full screen is left alone whatever its shape.
    const Case cases[] = {
        {{1000, 1000}, Engine::FullScreenMode::Windowed, {1000, 800}},
        {{2400, 900}, Engine::FullScreenMode::Windowed, {2400, 1029}},
        {{1600, 900}, Engine::FullScreenMode::Windowed, {1600, 900}},
        {{1000, 1000}, Engine::FullScreenMode::FullScreenWindow, {1000, 1000}},
    };
    for (const Case& c : cases) {
        Engine::Testing::HeadlessWorld world;
        Engine::Screen::Reset();
        Engine::Screen::SetModeFlag(c.mode);
        auto* keeper = Engine::GameObject::Create("Keeper")->AddComponent<ScreenAspectRatioKeeper>();
        world.StepFrames(1); // starts: the size it finds is its own
        Engine::Screen::SetSize(c.size);
        // With the starting frame this makes 99, one short of the check.
        world.StepFrames(98);
        EXPECT_EQ(Engine::Screen::Size(), c.size) << "not before the 100th frame";
        world.StepFrames(1);
        EXPECT_EQ(Engine::Screen::Size(), c.expected) << c.size.x << "x" << c.size.y;
        // The range is height over width, so x is the flattest shape allowed, about 0.4286, and y
        // the tallest.
        EXPECT_NEAR(keeper->yRatioRange.x, 9.0f / 21.0f, 1e-6f);
        EXPECT_NEAR(keeper->yRatioRange.y, 0.8f, 1e-6f);
        Engine::Screen::Reset();
    }
}

TEST(ScreenAspectRatioKeeper, ChecksEveryHundredFrames) {
    Engine::Testing::HeadlessWorld world;
    Engine::Screen::Reset();
    Engine::GameObject::Create("Keeper")->AddComponent<ScreenAspectRatioKeeper>();
    // The check at frame 100 passes before the size changes. 99 more frames bring the count to 199
    // with nothing corrected, and frame 200 does it, which shows that the check repeats and does
    // not run just once.
    world.StepFrames(100);
    Engine::Screen::SetSize({1000, 1000});
    world.StepFrames(99);
    EXPECT_EQ(Engine::Screen::Size(), (Engine::Vector2Int{1000, 1000}));
    world.StepFrames(1);
    EXPECT_EQ(Engine::Screen::Size(), (Engine::Vector2Int{1000, 800}));
    Engine::Screen::Reset();
}

TEST(VersionText, ShowsTheBuildsVersionAfterP) {
    Engine::Testing::HeadlessWorld world;
    auto* go = Engine::GameObject::Create("Version");
    // Activated only once the label is there, so that VersionText finds it when it wakes.
    go->SetActive(false);
    auto* label = go->AddComponent<Engine::UI::Label>();
    go->AddComponent<VersionText>();
    go->SetActive(true);
    // With an empty version a label showing a bare "p" would pass the next check.
    ASSERT_FALSE(Engine::Application::Version().empty());
    EXPECT_EQ(label->Text(), "p" + Engine::Application::Version());
}

namespace {

// Two flags and one slide from (0, 0) out to (0, 100) in; frames of 1/64 s.
struct SlideRig {
    SlideRig() {
        for (auto& f : flags)
            f = std::make_unique<Shared::BoolVariable>();
        world = std::make_unique<Engine::Testing::HeadlessWorld>();
        auto* slideGo = Engine::GameObject::Create("Slide");
        rect = slideGo->AddComponent<Engine::UI::RectTransform>();
        slide = slideGo->AddComponent<Brasko::Tween::Effect::SimpleMoveEffect_WithPos>();
        slide->startPos = {0.0f, 0.0f};
        slide->endPos = {0.0f, 100.0f};
        listenerGo = Engine::GameObject::Create("Listener");
        // Left inactive for the test to set mode, reverse, raiseOnEnable and the flags first;
        // activating it is what the listener reacts to.
        listenerGo->SetActive(false);
        listener = listenerGo->AddComponent<Tovrin::Utility::BoolListener_SimpleMovementEff>();
        listener->variables = {flags[0].get(), flags[1].get()};
        listener->effects = {Engine::Ref<Brasko::Tween::Effect::SimpleMoveEffect_WithPos>(slide)};
    }
    /// "in", "out" or "still" after the slide has had time to finish from the middle.
    std::string Where() {
        // The exact comparison needs the slide to land precisely on startPos or endPos. Anything
        // in between reads as "still", including a slide that was cut short.
        world->StepSeconds(3.0);
        const float y = rect->AnchoredPosition().y;
        return y == 100.0f ? "in" : y == 0.0f ? "out" : "still";
    }
    // Declared before the world and so destroyed after it, because the listener in that world
    // holds raw pointers to these flags.
    std::unique_ptr<Shared::BoolVariable> flags[2];
    std::unique_ptr<Engine::Testing::HeadlessWorld> world;
    Engine::UI::RectTransform* rect = nullptr;
    Brasko::Tween::Effect::SimpleMoveEffect_WithPos* slide = nullptr;
    Engine::GameObject* listenerGo = nullptr;
    Tovrin::Utility::BoolListener_SimpleMovementEff* listener = nullptr;
};

} // namespace

TEST(BoolListener_SimpleMovementEff, SlidesByItsModeAndReverse) {
    using Mode = Tovrin::Utility::BoolListener_SimpleMovementEff::Mode;
    struct Case {
        Mode mode;
        bool reverse;
        bool a, b;
        const char* where;
    };
    // All with one flag off gives "out", and reverse turns the same flags into "in". Any needs a
    // single flag for "in" and goes "out" only when both are off.
    const Case cases[] = {
        {Mode::All, false, true, false, "out"}, {Mode::All, false, true, true, "in"},
        {Mode::All, true, true, false, "in"},   {Mode::All, true, true, true, "out"},
        {Mode::Any, false, true, false, "in"},  {Mode::Any, false, false, false, "out"},
    };
    for (const Case& c : cases) {
        SlideRig rig;
        rig.listener->mode = c.mode;
        rig.listener->reverse = c.reverse;
        rig.listener->raiseOnEnable = true;
        rig.flags[0]->SetInitialValue(c.a);
        rig.flags[1]->SetInitialValue(c.b);
        // The middle matches neither end, so a slide that never ran cannot pass as one that
        // arrived.
        rig.rect->SetAnchoredPosition({0.0f, 50.0f});
        rig.listenerGo->SetActive(true);
        EXPECT_EQ(rig.Where(), std::string(c.where))
            << static_cast<int>(c.mode) << " reverse " << c.reverse << " " << c.a << c.b;
    }
}

TEST(BoolListener_SimpleMovementEff, WithoutRaiseOnEnableNothingMovesUntilAVariableChanges) {
    SlideRig rig;
    rig.rect->SetAnchoredPosition({0.0f, 50.0f});
    rig.listenerGo->SetActive(true);
    EXPECT_EQ(rig.Where(), "still");
    // Both flags go on, so the outcome is "in" under All as well as under Any, whichever mode the
    // listener starts with.
    rig.flags[0]->SetValue(true);
    rig.flags[1]->SetValue(true);
    EXPECT_EQ(rig.Where(), "in");
}
