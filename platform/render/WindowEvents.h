#pragma once

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Signal.h"

union SDL_Event;

namespace Engine {

class WindowBackend;

/// The one place that takes events from SDL's queue, once per frame in the input phase. Modules that
/// need events (interface pointer input, keyboard and gamepad input) listen here instead of polling,
/// so no module steals another's events. Closing the window asks the application to quit.
class WindowEvents {
public:
    static Signal<const SDL_Event&>& Listeners();
    /// Starts pumping for `window` (null stops); the window's size changes reach the screen.
    static void Attach(WindowBackend* window);
    /// Takes every pending event and hands it to the listeners.
    static void Pump();
    /// A mouse position in window coordinates as a screen point (pixels, origin bottom left).
    static Vector2 ToScreenPoint(int x, int y);
};

} // namespace Engine
