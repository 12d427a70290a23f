#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Screen.h"
#include "platform/render/SdlBackend.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// A resizable desktop window drawn through SDL's renderer (accelerated when the machine has it).
class WindowBackend final : public SdlBackend {
public:
    /// Null (with the reason in `error`) when no display or window can be had.
    static std::unique_ptr<WindowBackend> Create(const std::string& title, int width, int height,
                                                 std::string* error = nullptr);
    ~WindowBackend() override;

    BackendKind Kind() const override { return BackendKind::Window; }
    Vector2Int Size() const override;
    void EndFrame() override;

    /// Full screen as a desktop-sized window, or back to a window of the last windowed size.
    void SetFullScreen(bool fullScreen);
    /// Exclusive full screen uses the display mode nearest the window's size.
    void SetFullScreenMode(FullScreenMode mode);
    bool IsFullScreen() const;
    void SetWindowSize(int width, int height);
    /// The display's modes, smallest first.
    std::vector<Resolution> DisplayResolutions() const;
    /// The display's current (desktop) mode.
    Resolution DesktopResolution() const;
    /// Drawable pixels per window coordinate (above 1 on high-density displays).
    Vector2 PixelScale() const;
    /// Reacts to window events (size changes); true when the event asks the program to quit.
    bool HandleEvent(const SDL_Event& event);

private:
    WindowBackend() = default;
    SDL_Window* window_ = nullptr;
};

} // namespace Engine
