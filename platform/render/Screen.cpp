#include "platform/render/Screen.h"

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
    return s.size.x >= s.size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetFullScreen(bool fullScreen) {
    auto& s = State();
    if (s.window && s.window->setFullScreen)
        s.window->setFullScreen(fullScreen);
    else
        s.fullScreen = fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& s = State();
    if (s.window && s.window->setSize) {
        s.window->setSize(width, height);
        SetFullScreen(fullScreen);
        return;
    }
    s.size = {width, height};
    s.fullScreen = fullScreen;
}

std::vector<Vector2Int> Screen::Resolutions() {
    const auto& s = State();
    if (s.window && s.window->resolutions) {
        auto list = s.window->resolutions();
        if (!list.empty())
            return list;
    }
    return {s.size};
}

void Screen::SetWindowControl(std::optional<WindowControl> control) { State().window = std::move(control); }

void Screen::Reset() {
    auto window = std::move(State().window);
    State() = {};
    State().window = std::move(window);
}

} // namespace Engine
