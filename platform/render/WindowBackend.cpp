/*
 * Opens a resizable SDL window with a renderer attached and presents finished frames to it.
 * Creation, mode changes, resizing and window events all pass the renderer's output size to
 * Screen, so that it follows the real drawing area. The display queries refer to the display the
 * window is on, and fall back to the first display when SDL cannot tell.
 */
#include "platform/render/WindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/Screen.h"

namespace Engine {

std::unique_ptr<WindowBackend> WindowBackend::Create(const std::string& title, int width, int height,
                                                     std::string* error) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error)
            *error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!backend->window_) {
        if (error)
            *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // The fallback gives up vertical sync and hardware drawing in order to get a renderer at all.
    if (!renderer)
        renderer = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (error)
            *error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        // Dropping the backend here also closes the window, through the destructor.
        return nullptr;
    }
    // Must come before Size(), which asks the attached renderer.
    backend->Attach(renderer);
    Screen::SetSize(backend->Size());
    return backend;
}

WindowBackend::~WindowBackend() {
    // The renderer is bound to the window, so it is destroyed first.
    DestroyRenderer();
    if (window_)
        SDL_DestroyWindow(window_);
}

Vector2Int WindowBackend::Size() const {
    // This is the output in pixels, which can exceed the window's own size on a high-density
    // display.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Renderer(), &w, &h);
    return {w, h};
}

void WindowBackend::EndFrame() {
    SDL_RenderPresent(Renderer());
}

void WindowBackend::SetFullScreen(bool fullScreen) {
    SetFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

void WindowBackend::SetFullScreenMode(FullScreenMode mode) {
    switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: {
        SDL_DisplayMode wanted{}, closest{};
        // The current window size is the wish; the refresh rate and format stay zero, which leaves
        // them open to SDL.
        SDL_GetWindowSize(window_, &wanted.w, &wanted.h);
        int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        // When no mode is large enough, SDL returns null and the window's display mode is left as
        // it was.
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest))
            SDL_SetWindowDisplayMode(window_, &closest);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
        break;
    }
    case FullScreenMode::FullScreenWindow:
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        break;
    case FullScreenMode::MaximizedWindow:
        // Full screen is left first, so that the window can then be maximized as an ordinary one.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_MaximizeWindow(window_);
        break;
    case FullScreenMode::Windowed:
        SDL_SetWindowFullscreen(window_, 0);
        SDL_RestoreWindow(window_);
        break;
    }
    Screen::SetSize(Size());
    // A full-screen request the display refused leaves the window windowed; say what it really is.
    bool full = mode == FullScreenMode::ExclusiveFullScreen || mode == FullScreenMode::FullScreenWindow;
    // If exclusive mode was asked for and the flags show no full screen, Windowed is recorded. The
    // windowed and maximized requests are recorded as given.
    Screen::SetModeFlag(full && !IsFullScreen() ? FullScreenMode::Windowed : mode);
}

bool WindowBackend::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void WindowBackend::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    Screen::SetSize(Size());
}

std::vector<Resolution> WindowBackend::DisplayResolutions() const {
    std::vector<Resolution> result;
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        // SDL reports a refresh rate of 0 when it is unspecified; 60 stands in for it.
        if (SDL_GetDisplayMode(display, i, &mode) == 0)
            result.push_back({mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60});
    }
    auto smaller = [](const Resolution& a, const Resolution& b) {
        if (a.width != b.width)
            return a.width < b.width;
        return a.height != b.height ? a.height < b.height : a.refreshRate < b.refreshRate;
    };
    std::sort(result.begin(), result.end(), smaller);
    // std::unique drops only neighbouring duplicates, so the sort has to come first. Modes that
    // differ just in pixel format collapse into one entry here.
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

Resolution WindowBackend::DesktopResolution() const {
    SDL_DisplayMode mode{};
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    // Without a desktop mode, the drawing area's size is the best answer left.
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0)
        return {Size().x, Size().y, 60};
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : 60};
}

Vector2 WindowBackend::PixelScale() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vector2Int px = Size();
    // Pixels per window unit: 1600 pixels over a window width of 800 give 2. A zero window size
    // yields 1 instead of a division by zero.
    return {ww > 0 ? static_cast<float>(px.x) / ww : 1.0f, wh > 0 ? static_cast<float>(px.y) / wh : 1.0f};
}

// Returns true when the application should quit or this window was asked to close; the caller acts
// on it.
bool WindowBackend::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        return true;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_)) {
        // SDL sends this event for resizes by the user and by the program alike, so Screen follows
        // both.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Screen::SetSize(Size());
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            return true;
    }
    return false;
}

} // namespace Engine
