// Input from SDL in a window: keyboard, mouse as the touch screen, real touch and game controllers, fed by
// the window's events. Headless and for screenshots there is no window to listen to.
#include <SDL.h>

#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Modules.h"
#include "platform/engine/Subscription.h"
#include "platform/input/SdlInputAdapter.h"
#include "platform/render/WindowEvents.h"

namespace Engine {
namespace {

// The adapter and its window-event listener; the listener is declared last, so it goes first.
struct WindowInput {
    WindowInput() {
        adapter.SetPointMapper([](int x, int y) { return WindowEvents::ToScreenPoint(x, y); });
        listener = WindowEvents::Listeners().Add([this](const SDL_Event& e) { adapter.Handle(e); });
    }
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    SdlInputAdapter adapter;
    Subscription listener;
};

ModuleStart StartInput(ModuleContext&) {
    if (Application::IsHeadless())
        return ModuleStart::Started();
    auto input = std::make_shared<WindowInput>();
    return ModuleStart::Started([input]() mutable { input.reset(); });
}

[[maybe_unused]] const bool Registered = Modules::Register({"input", 410, StartInput});

} // namespace
} // namespace Engine
