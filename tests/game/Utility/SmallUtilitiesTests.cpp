#include "game/Scripts/Utility/ScreenAspectRatioKeeper.h"
#include "game/Scripts/Utility/VersionText.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using Tovrin::Utility::ScreenAspectRatioKeeper;
using Tovrin::Utility::VersionText;

TEST(ScreenAspectRatioKeeper, AResizedWindowIsBroughtIntoShapeOnItsCheckFrames) {
    struct Case {
        Engine::Vector2Int size;
        Engine::FullScreenMode mode;
        Engine::Vector2Int expected;
    };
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
        world.StepFrames(98);
        EXPECT_EQ(Engine::Screen::Size(), c.size) << "not before the 100th frame";
        world.StepFrames(1);
        EXPECT_EQ(Engine::Screen::Size(), c.expected) << c.size.x << "x" << c.size.y;
        EXPECT_NEAR(keeper->yRatioRange.x, 9.0f / 21.0f, 1e-6f);
        EXPECT_NEAR(keeper->yRatioRange.y, 0.8f, 1e-6f);
        Engine::Screen::Reset();
    }
}

TEST(ScreenAspectRatioKeeper, ChecksEveryHundredFrames) {
    Engine::Testing::HeadlessWorld world;
    Engine::Screen::Reset();
    Engine::GameObject::Create("Keeper")->AddComponent<ScreenAspectRatioKeeper>();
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
    go->SetActive(false);
    auto* label = go->AddComponent<Engine::UI::Label>();
    go->AddComponent<VersionText>();
    go->SetActive(true);
    ASSERT_FALSE(Engine::Application::Version().empty());
    EXPECT_EQ(label->Text(), "p" + Engine::Application::Version());
}
