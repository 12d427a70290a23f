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
    // Mouse buttons keep their button; of the fingers, the first one is the pointer.
    const auto button = static_cast<UI::PointerButton>(static_cast<int>(event.mouseButton));
    const bool firstFinger = event.finger == 0;
    switch (event.type) {
    case Type::MouseMove:
        system->PointerMove(event.position);
        break;
    case Type::MouseButtonDown:
        system->PointerDown(event.position, button);
        break;
    case Type::MouseButtonUp:
        system->PointerUp(event.position, button);
        break;
    case Type::TouchMove:
        if (firstFinger)
            system->PointerMove(event.position);
        break;
    case Type::TouchDown:
        if (firstFinger)
            system->PointerDown(event.position);
        break;
    case Type::TouchUp:
        if (firstFinger)
            system->PointerUp(event.position);
        break;
    default:
        break;
    }
}

} // namespace Engine
