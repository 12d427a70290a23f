#pragma once

#include <functional>
#include <map>

#include "platform/engine/Math/Vector2.h"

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

    /// Maps a point in window coordinates (y downwards) to a screen point (pixels, y upwards).
    using PointMapper = std::function<Vector2(int x, int y)>;
    /// The window's size, for the default mapping (y flipped) and for touches outside any window.
    void SetScreenSize(int width, int height);
    /// Replaces the default mapping, for windows whose pixels differ from their coordinates.
    void SetPointMapper(PointMapper mapper) { mapper_ = std::move(mapper); }
    /// Queues what the event means for input; false for events that are not input.
    bool Handle(const SDL_Event& event);

    /// The device layout for an SDL controller type ("Gamepad" or "SwitchGamepad").
    static const char* LayoutForControllerType(int sdlControllerType);

private:
    bool HandleController(const SDL_Event& event);
    void OpenController(int joystickIndex);
    void CloseController(int instanceId);
    void ReleaseEverything();
    Vector2 ToScreen(int x, int y) const;
    Vector2 TouchToScreen(const SDL_Event& event) const;

    int width_ = 1280;
    int height_ = 720;
    PointMapper mapper_;
    bool mouseAsTouch_ = false;
    bool initialisedSubsystem_ = false;
    std::map<int, _SDL_GameController*> controllers_;
};

} // namespace Engine
