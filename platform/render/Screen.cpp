/*
 * Answers questions about the screen from one shared set of values, with overrides winning over
 * what the size implies. Requests for a mode or size go to the window's callbacks where they exist
 * and otherwise change the stored values directly. A forwarded request leaves the stored values
 * alone here; they follow through SetSize and SetModeFlag.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <utility>

namespace Engine {

Rect Screen::SafeArea() {
    const auto& s = State();
    if (s.safeArea)
        return *s.safeArea;
    return {0.0f, 0.0f, static_cast<float>(s.size.x), static_cast<float>(s.size.y)};
}

ScreenOrientation Screen::Orientation() {
    const auto& s = State();
    if (s.orientation)
        return *s.orientation;
    // A square counts as landscape: 800 x 800 gives LandscapeLeft.
    return s.size.x >= s.size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

bool Screen::FullScreen() {
    FullScreenMode m = State().mode;
    return m == FullScreenMode::ExclusiveFullScreen || m == FullScreenMode::FullScreenWindow;
}

void Screen::SetFullScreen(bool fullScreen) {
    SetFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

void Screen::SetFullScreenMode(FullScreenMode mode) {
    auto& s = State();
    // A control may leave single callbacks empty, and calling an empty std::function throws, so
    // each is tested before use.
    if (s.window && s.window->setMode)
        s.window->setMode(mode);
    else
        s.mode = mode;
}

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    auto& s = State();
    if (s.window && s.window->setSize) {
        s.window->setSize(width, height);
        SetFullScreenMode(mode);
        return;
    }
    s.size = {width, height};
    s.mode = mode;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    SetResolution(width, height, fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

std::vector<Resolution> Screen::Resolutions() {
    const auto& s = State();
    std::vector<Resolution> list;
    if (s.resolutions)
        list = *s.resolutions;
    else if (s.window && s.window->resolutions)
        list = s.window->resolutions();
    // Also covers an override or window that returns an empty list, so callers get at least one
    // entry.
    if (list.empty())
        list.push_back({s.size.x, s.size.y, 60});
    auto smaller = [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width)
            return a.width < b.width;
        if (a.height != b.height)
            return a.height < b.height;
        return a.refreshRate < b.refreshRate;
    };
    std::sort(list.begin(), list.end(), smaller);
    // unique drops only neighbouring duplicates, so it relies on the sort above, which compares
    // all three fields that equality uses.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

Resolution Screen::CurrentResolution() {
    const auto& s = State();
    if (s.window && s.window->currentResolution)
        return s.window->currentResolution();
    return {s.size.x, s.size.y, 60};
}

void Screen::SetWindowControl(std::optional<WindowControl> control) {
    State().window = std::move(control);
}

void Screen::Reset() {
    // The control is moved out before the assignment wipes every field, then put back, so the
    // window stays connected.
    auto window = std::move(State().window);
    State() = {};
    State().window = std::move(window);
}

} // namespace Engine
