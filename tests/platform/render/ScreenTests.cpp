/*
 * Exercises the static screen state both without a window, where requests change the stored values
 * directly, and with a set of window callbacks, where requests and queries are passed on to them.
 * Because that state outlives a single test, the fixture resets it after each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Screen.h"

using namespace Engine;

namespace {

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::Reset(); }
};

// The override holds four entries with 1280x720 at 60 Hz twice; the result is sorted by size, then
// refresh rate, with the repeat dropped, leaving three.
TEST_F(ScreenTest, ResolutionsComeSmallestFirstWithEachRefreshRate) {
    Screen::SetResolutionsOverride(
        std::vector<Resolution>{{1920, 1080, 144}, {1280, 720, 60}, {1920, 1080, 60}, {1280, 720, 60}});
    EXPECT_EQ(Screen::Resolutions(),
              (std::vector<Resolution>{{1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 144}}));
}

TEST_F(ScreenTest, WithoutAWindowRequestsApplyAtOnce) {
    EXPECT_EQ(Screen::Resolutions(), (std::vector<Resolution>{{1280, 720, 60}}));
    Screen::SetResolution(800, 1280, FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::Size(), (Vector2Int{800, 1280}));
    EXPECT_TRUE(Screen::FullScreen());
    // Orientation follows from the size: 800 wide by 1280 high is taller than wide, hence
    // portrait.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{800, 1280, 60}));
    Screen::SetFullScreenMode(FullScreenMode::MaximizedWindow);
    // A maximized window does not count as full screen, although it is set through the same mode
    // call.
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::MaximizedWindow);
}

TEST_F(ScreenTest, SafeAreaIsTheWholeScreenUnlessTheDeviceSaysOtherwise) {
    Screen::SetSize({1080, 2400});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 2400}));
    Screen::SetSafeAreaOverride(Rect{0, 100, 1080, 2200});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 2200}));
}

TEST_F(ScreenTest, RequestsGoToTheWindowWhenThereIsOne) {
    std::vector<int> sizes;
    FullScreenMode asked = FullScreenMode::Windowed;
    Screen::SetWindowControl(Screen::WindowControl{[&](FullScreenMode m) { asked = m; },
                                                   [&](int w, int h) {
                                                       sizes = {w, h};
                                                   },
                                                   [] {
                                                       return std::vector<Resolution>{{640, 480, 75}};
                                                   },
                                                   [] {
                                                       return Resolution{2560, 1440, 60};
                                                   }});
    // One request reaches both callbacks: the mode goes to the first and the size to the second.
    Screen::SetResolution(1600, 900, FullScreenMode::FullScreenWindow);
    EXPECT_EQ(sizes, (std::vector<int>{1600, 900}));
    EXPECT_EQ(asked, FullScreenMode::FullScreenWindow);
    EXPECT_EQ(Screen::Resolutions(), (std::vector<Resolution>{{640, 480, 75}}));
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{2560, 1440, 60}));
    // The callbacks hold references to this test's locals, which are gone by the time TearDown
    // runs, so they are removed here.
    Screen::SetWindowControl(std::nullopt);
}

} // namespace
