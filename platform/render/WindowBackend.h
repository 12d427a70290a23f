#pragma once

#include <memory>
#include <string>
#include <vector>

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

    /// Full screen at the desktop's resolution, or back to a window of the last windowed size.
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    void SetWindowSize(int width, int height);
    /// The display's distinct resolutions, smallest first.
    std::vector<Vector2Int> DisplayResolutions() const;
    /// Drawable pixels per window coordinate (above 1 on high-density displays).
    Vector2 PixelScale() const;
    /// Reacts to window events (size changes); true when the event asks the program to quit.
    bool HandleEvent(const SDL_Event& event);

private:
    WindowBackend() = default;
    SDL_Window* window_ = nullptr;
};

} // namespace Engine
