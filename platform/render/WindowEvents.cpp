/*
 * Drains SDL's queue in the input phase while a window is attached, showing each event to the
 * window first and to the listeners after it.
 */
#include "platform/render/WindowEvents.h"

#include <SDL.h>

#include "platform/engine/Application.h"
#include "platform/engine/FrameHooks.h"
#include "platform/render/Screen.h"
#include "platform/render/WindowBackend.h"

namespace Engine {
namespace {

struct State {
    Signal<const SDL_Event&> listeners;
    WindowBackend* window = nullptr;
    Subscription pump; // held while a window is attached
};

State& S() {
    // Never deleted, so a listener that unsubscribes during static destruction still finds the
    // signal alive.
    static auto* state = new State();
    return *state;
}

} // namespace

Signal<const SDL_Event&>& WindowEvents::Listeners() {
    return S().listeners;
}

void WindowEvents::Attach(WindowBackend* window) {
    auto& s = S();
    s.window = window;
    // Attaching another window keeps the one subscription, so the queue is not pumped twice a
    // frame.
    if (window && !s.pump)
        s.pump = FrameHooks::Add(FramePhase::Input, [] { Pump(); });
    if (!window)
        s.pump.Reset();
}

void WindowEvents::Pump() {
    auto& s = S();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (s.window && s.window->HandleEvent(event))
            Application::Quit();
        s.listeners.Raise(event);
    }
}

Vector2 WindowEvents::ToScreenPoint(int x, int y) {
    Vector2 scale = S().window ? S().window->PixelScale() : Vector2{1.0f, 1.0f};
    // SDL counts y downward: at height 600 and scale 1, y 150 becomes 450.
    return {static_cast<float>(x) * scale.x,
            static_cast<float>(Screen::Height()) - static_cast<float>(y) * scale.y};
}

} // namespace Engine
