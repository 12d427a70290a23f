/*
 * Opens a real SDL window and checks its size, resolution list, quit handling and full-screen
 * switching. The fixture hands the window backend to the graphics layer and attaches it to event
 * handling, so stepping the world both draws frames and processes events. Where no window can be
 * made, the tests are skipped instead of failing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowBackend.h"
#include "platform/render/WindowEvents.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Runs on whatever display SDL finds: a real or virtual X server, or SDL's dummy driver in CTest.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto backend = WindowBackend::Create("Tovrin test", 320, 200, &error);
        if (!backend)
            GTEST_SKIP() << "no display: " << error;
        // The plain pointer is taken before the move, because the graphics layer owns the backend
        // afterwards. It is valid until TearDown replaces the backend.
        window = backend.get();
        Graphics::SetBackend(std::move(backend));
        WindowEvents::Attach(window);
    }
    // Runs after a skipped setup too, when there is no window. Events are detached before the
    // backend goes, so they never refer to a destroyed window, and SDL's video part is shut down
    // last.
    void TearDown() override {
        WindowEvents::Attach(nullptr);
        Graphics::SetBackend(nullptr);
        Screen::Reset();
        Application::ResetRunState();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Testing::HeadlessWorld world;
    WindowBackend* window = nullptr;
};

TEST_F(WindowTest, OpensAtItsSizeAndDrawsFrames) {
    EXPECT_EQ(Screen::Size(), window->Size());
    EXPECT_GE(window->Size().x, 320);
    world.StepFrames(3);
    EXPECT_EQ(Graphics::FramesRendered() >= 3, true);
}

TEST_F(WindowTest, ListsResolutionsSmallestFirst) {
    auto list = window->DisplayResolutions();
    // Compares width, then height, and ignores the refresh rate, so entries of equal size may come
    // in any order of rate.
    auto smaller = [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    };
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), smaller));
    EXPECT_GT(window->DesktopResolution().width, 0);
    // Finds only equal neighbours, so it rules out a repeated entry directly after its twin.
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
}

TEST_F(WindowTest, ClosingTheWindowAsksTheProgramToQuit) {
    EXPECT_FALSE(Application::QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The event only waits in SDL's queue here; the quit request appears once the next frame has
    // processed it.
    SDL_PushEvent(&quit);
    world.StepFrames(1);
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(WindowTest, SwitchesBetweenFullScreenAndWindowed) {
    window->SetFullScreen(true);
    EXPECT_TRUE(Screen::FullScreen());
    window->SetFullScreen(false);
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_FALSE(window->IsFullScreen());
}

} // namespace
