#include "platform/input/InputScriptPlayer.h"

#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"

namespace Engine {
namespace {

// A window's pointer reaches the interface through the window's own events; a script has no window, so
// its mouse events are handed to the event system as well, as the window would.
void ForwardToInterface(const InputEvent& event) {
    UI::EventSystem* system = UI::EventSystem::Current();
    if (!system)
        return;
    const auto button = static_cast<UI::PointerButton>(static_cast<int>(event.mouseButton));
    switch (event.type) {
    case InputEvent::Type::MouseMove:
        system->PointerMove(event.position);
        break;
    case InputEvent::Type::MouseButtonDown:
        system->PointerDown(event.position, button);
        break;
    case InputEvent::Type::MouseButtonUp:
        system->PointerUp(event.position, button);
        break;
    default:
        break;
    }
}

} // namespace

void InputScriptPlayer::Play(InputScript script) {
    Stop();
    script_ = std::move(script);
    next_ = 0;
    startTime_ = Time::UnscaledTime();
    hook_ = InputSystem::AddBeforeUpdate([this] { Feed(); });
}

void InputScriptPlayer::Stop() {
    hook_.Reset();
}

void InputScriptPlayer::Feed() {
    // A small tolerance, so that a time written as 0.5 falls in the frame that ends at 0.5 s.
    double now = Time::UnscaledTime() - startTime_ + 1e-9;
    const auto& entries = script_.Entries();
    while (next_ < entries.size() && entries[next_].time <= now) {
        const InputEvent& event = entries[next_++].event;
        InputSystem::QueueEvent(event);
        ForwardToInterface(event);
    }
}

} // namespace Engine
