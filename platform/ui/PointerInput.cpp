/*
 * Translates SDL mouse events into calls on the current event system. A listener registered during
 * static initialisation passes each window event to Handle, which converts its position to a
 * screen point before delivering it.
 */
#include "platform/ui/PointerInput.h"

#include <SDL.h>

#include "platform/render/WindowEvents.h"
#include "platform/ui/EventSystem.h"

namespace Engine::UI {
namespace {

// Leaves `out` untouched when it returns false.
bool ToButton(Uint8 sdlButton, PointerButton& out) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        out = PointerButton::Left;
        return true;
    case SDL_BUTTON_RIGHT:
        out = PointerButton::Right;
        return true;
    case SDL_BUTTON_MIDDLE:
        out = PointerButton::Middle;
        return true;
    default:
        return false;
    }
}

// The constant exists for its initialiser, which registers the listener without any explicit setup
// call.
const bool Listening = [] {
    WindowEvents::Listeners().Add([](const SDL_Event& e) { PointerInput::Handle(e); }).Release();
    return true;
}();

} // namespace

bool PointerInput::Handle(const SDL_Event& event) {
    // May be null. Pointer events then still return true but go nowhere.
    EventSystem* system = EventSystem::Current();
    PointerButton button = PointerButton::Left;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (system)
            system->PointerMove(WindowEvents::ToScreenPoint(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Other mouse buttons are still pointer events, so they are reported as handled without
        // being delivered.
        if (!ToButton(event.button.button, button))
            return true;
        Vector2 at = WindowEvents::ToScreenPoint(event.button.x, event.button.y);
        if (system && event.type == SDL_MOUSEBUTTONDOWN)
            system->PointerDown(at, button);
        else if (system)
            system->PointerUp(at, button);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        // The position is asked from SDL, since the wheel event's own x and y are scroll amounts.
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        if (system)
            system->Scroll(WindowEvents::ToScreenPoint(x, y),
                           {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
        return true;
    }
    default:
        return false;
    }
}

} // namespace Engine::UI
