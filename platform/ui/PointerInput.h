#pragma once

union SDL_Event;

namespace Engine::UI {

/// Feeds the window's mouse (which stands for the touch screen) to the current event system: motion,
/// buttons and the wheel become pointer moves, presses, releases and scrolls. Listens to the window's
/// event pump from the start of the program.
class PointerInput {
public:
    /// Hands one window event to the current event system; false when it was no pointer event.
    static bool Handle(const SDL_Event& event);
};

} // namespace Engine::UI
