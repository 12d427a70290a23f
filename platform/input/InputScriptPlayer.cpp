#include "platform/input/InputScriptPlayer.h"

#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"

namespace Engine {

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
        ToPointer(event);
    }
}

void InputScriptPlayer::ToPointer(const InputEvent& event) {
    auto* system = UI::EventSystem::Current();
    if (!system)
        return;
    using Type = InputEvent::Type;
    const bool primary = event.kind == InputDeviceKind::Touchscreen
                             ? event.finger == 0
                             : event.mouseButton == InputEvent::MouseButton::Left;
    switch (event.type) {
    case Type::MouseMove:
        system->PointerMove(event.position);
        break;
    case Type::TouchMove:
        if (primary)
            system->PointerMove(event.position);
        break;
    case Type::MouseButtonDown:
    case Type::TouchDown:
        if (primary)
            system->PointerDown(event.position);
        break;
    case Type::MouseButtonUp:
    case Type::TouchUp:
        if (primary)
            system->PointerUp(event.position);
        break;
    default:
        break;
    }
}

} // namespace Engine
