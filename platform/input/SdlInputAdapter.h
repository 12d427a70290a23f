#pragma once

#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

/// Turns SDL's events into input events: the keyboard (by key position), the mouse (also standing in for
/// the touch screen: the left button is the primary touch), real touch, and game controllers with
/// hot-plugging (a controller of the handheld console's own kind is a "SwitchGamepad"). Screen y is
/// flipped so that the origin is at the bottom left.
class SdlInputAdapter {
public:
    SdlInputAdapter();
    ~SdlInputAdapter();
    SdlInputAdapter(const SdlInputAdapter&) = delete;
    SdlInputAdapter& operator=(const SdlInputAdapter&) = delete;

    /// The window's size in pixels, for flipping y and scaling touch positions.
    void SetScreenSize(int width, int height);
    /// Queues what the event means for input; false for events that are not input.
    bool Handle(const SDL_Event& event);

    /// The device layout for an SDL controller type ("Gamepad" or "SwitchGamepad").
    static const char* LayoutForControllerType(int sdlControllerType);

private:
    bool HandleController(const SDL_Event& event);
    void OpenController(int joystickIndex);
    void CloseController(int instanceId);

    int width_ = 1280;
    int height_ = 720;
    bool mouseAsTouch_ = false;
    bool initialisedSubsystem_ = false;
    std::map<int, _SDL_GameController*> controllers_;
};

} // namespace Engine
